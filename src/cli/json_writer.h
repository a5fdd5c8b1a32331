#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// Writes JSON text as the values come, without building a document first:
// on one line, or indented by `indent` spaces a level with each member and
// element on a line of its own. The text is byte for byte what nlohmann-json
// dumps for the same document held with float numbers (the layout, the
// escapes, the float digits and the replacement of bytes that are not UTF-8),
// so that a report reads the same whichever way it was written.
class TJson_writer {
public:
    explicit TJson_writer(std::string& out, int indent = -1) : out_(out), indent_(indent) {}
    TJson_writer(const TJson_writer&) = delete;
    TJson_writer& operator=(const TJson_writer&) = delete;
    ~TJson_writer() { Flush(); }

    void Begin_object();
    void End_object();
    void Begin_array();
    void End_array();
    // The name of the next member of the innermost object.
    void Key(std::string_view name);

    void String(std::string_view text);
    // The shortest digits that read back to the same float; null for a value
    // that is not finite, which JSON has no number for.
    void Number(float value);
    void Integer(std::int64_t value);
    // The shortest digits that read back to the same double ("2.5", "1e-07",
    // a whole number with ".0"); null for a value that is not finite.
    void Real(double value);
    void Boolean(bool value);
    void Null();

    // Hands what is written so far to the string: a document written bit by
    // bit may then be taken from the string and the string emptied, between
    // values, so that a long document is never held whole.
    void Flush();

private:
    void Before_value();
    void After_value();
    void Open(char bracket);
    void Close(char bracket);
    void New_line(std::size_t depth);
    void Quoted(std::string_view text);

    // The text goes through a buffer of the writer's own, which takes it a
    // byte at a time far faster than the string does; the string receives it
    // whenever a whole value has been written (and when the writer goes).
    void Put(char c)
    {
        if (used_ == stage_.size()) {
            Flush();
        }
        stage_[used_++] = c;
    }
    void Put(std::string_view text);
    std::size_t Written() const { return out_.size() + used_; }
    void Cut_back_to(std::size_t size);

    std::string& out_;
    int indent_;
    std::array<char, 1024> stage_{};
    std::size_t used_ = 0;
    // For each open object or array: whether it has a member or element yet.
    std::vector<char> filled_;
    bool after_key_ = false;
};

// Appends the text of a finite float as nlohmann-json writes it: the shortest
// digits that read back to it, fixed-point from 1e-4 up to below 1e6 with at
// least one digit after the point ("200.0"), exponent form with a sign and at
// least two exponent digits otherwise ("1e+06", "1.5e-05").
void Append_float(std::string& out, float value);

// The same text written at `to`, which has room for 32 bytes; returns its end.
char* Write_float(char* to, float value);

}  // namespace ostrelta
