#pragma once
// The text layout shared by the player's files: a header line with the file's kind and format
// version, one line per record, and a closing line with a CRC-32 of everything before it, so a
// file cut short or damaged anywhere is detected.
//
//     starwake-prefs 1
//     i 5:Kills 2:42
//     s 5:Armor 14:<3><10><50><5>
//     end 9a3f01c2
//
// A record is a tag letter followed by fields; every field is its length in bytes, a colon and
// the bytes themselves, so a field may hold anything (spaces, newlines, NUL bytes, UTF-8).
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class RecordFile {
public:
    struct Field {
        std::string_view bytes;
        std::size_t offset = 0;  ///< byte position of the field's length in the file
    };
    struct Record {
        char tag = 0;
        std::size_t offset = 0;  ///< byte position of the tag
        std::vector<Field> fields;
    };
    struct Error {
        std::size_t offset = 0;  ///< byte position where reading failed
        std::string message;
    };
    struct Decoded {
        std::vector<Record> records;  ///< views into the decoded bytes; empty on error
        std::optional<Error> error;
    };

    /// Starts a file of `kind` (a word without spaces) at format `version`.
    RecordFile(std::string_view kind, int version);
    /// Appends a record; `tag` is a lower-case letter.
    void Add(char tag, std::initializer_list<std::string_view> fields);
    /// The finished file, checksum line included.
    std::string Finish() const;
    /// `body` (header and records) followed by its checksum line.
    static std::string Seal(std::string_view body);

    /// Reads a whole file of `kind` at format `version`: any other kind or version, a record
    /// that does not parse, a missing or wrong checksum line, or bytes after it are an error.
    static Decoded Decode(std::string_view bytes, std::string_view kind, int version);

private:
    std::string text_;
};

}  // namespace host
