/*
 * Writes and reads a checksummed text format whose fields carry their byte length, so field
 * contents need no escaping. On the writing side the constructor puts down the header, Add appends
 * a line to the same buffer, and Finish seals a copy of it with a CRC-32. Decode runs a Reader
 * over the input: the header must be read first, since it leaves the position at the first record,
 * then records are collected until the checksum line. The first failure drops the collected
 * records and leaves only an error with its byte offset.
 */
#include "platform/prefs/RecordFile.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace host {
namespace {

constexpr std::string_view kEnd = "end ";

// Reflected CRC-32, one table lookup per byte; the table is built on the first call. The text
// "123456789" gives cbf43926.
std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Leading zeros are kept because Checksum accepts exactly eight digits: 255 becomes 000000ff. The
// ninth char holds the terminating NUL.
std::string Hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    Reader(std::string_view bytes, RecordFile::Decoded& out) : bytes_(bytes), out_(out) {}

    bool Header(std::string_view kind, int version) {
        const std::string prefix = std::string(kind) + " ";
        if (bytes_.substr(0, prefix.size()) != prefix) return Fail(0, "not a " + std::string(kind) + " file");
        pos_ = prefix.size();
        const std::size_t start = pos_;
        std::size_t found = 0;
        if (!Number(found, '\n')) return Fail(start, "unreadable format version");
        if (found != static_cast<std::size_t>(version))
            return Fail(start, "unknown format version " + std::to_string(found));
        return true;
    }

    bool Body() {
        for (;;) {
            if (pos_ >= bytes_.size()) return Fail(pos_, "file ends before its checksum line");
            // Tested before Record, which would take the 'e' for a tag and then fail on the 'n'.
            if (bytes_.substr(pos_, kEnd.size()) == kEnd) return Checksum();
            if (!Record()) return false;
        }
    }

private:
    bool Record() {
        RecordFile::Record record;
        record.offset = pos_;
        record.tag = bytes_[pos_];
        if (record.tag < 'a' || record.tag > 'z') return Fail(pos_, "expected a record tag");
        ++pos_;
        for (;;) {
            if (pos_ >= bytes_.size()) return Fail(pos_, "file ends inside a record");
            const char c = bytes_[pos_++];
            if (c == '\n') break;
            if (c != ' ') return Fail(pos_ - 1, "expected a space or the end of the line");
            RecordFile::Field field;
            field.offset = pos_;
            std::size_t length = 0;
            if (!Number(length, ':')) return Fail(field.offset, "unreadable field length");
            // Comparing with the bytes left, not adding length to pos_, keeps a huge length from
            // overflowing; Number leaves pos_ at most at the end, so the subtraction cannot wrap.
            if (length > bytes_.size() - pos_) return Fail(field.offset, "field runs past the end of the file");
            // A view, not a copy: the caller's bytes must outlive the decoded records.
            field.bytes = bytes_.substr(pos_, length);
            pos_ += length;
            record.fields.push_back(field);
        }
        out_.records.push_back(std::move(record));
        return true;
    }

    bool Checksum() {
        const std::size_t line = pos_;
        const std::string_view rest = bytes_.substr(pos_ + kEnd.size());
        if (rest.size() < 9 || rest[8] != '\n') return Fail(line, "unreadable checksum line");
        std::uint32_t stored = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + 8, stored, 16);
        if (ec != std::errc() || end != rest.data() + 8) return Fail(line, "unreadable checksum line");
        if (rest.size() > 9) return Fail(line + kEnd.size() + 9, "data after the checksum line");
        // Covers the header and records up to the last newline before "end ", the same bytes Seal
        // hashes.
        const std::uint32_t computed = Crc32(bytes_.substr(0, line));
        if (stored != computed)
            return Fail(line, "checksum mismatch (stored " + Hex8(stored) + ", contents " + Hex8(computed) + ")");
        return true;
    }

    // Reads a decimal count (no sign, no leading zeros) followed by `terminator`, and steps past both.
    bool Number(std::size_t& value, char terminator) {
        // From "2:42" with ':' this yields 2 and leaves pos_ on the 4. The scan stops after 21
        // digits, enough for a 64-bit count; a longer run fails on the terminator and an
        // overflowing one in from_chars.
        std::size_t end = pos_;
        while (end < bytes_.size() && end - pos_ <= 20 && IsDigit(bytes_[end])) ++end;
        if (end >= bytes_.size() || bytes_[end] != terminator) return false;
        const std::string_view digits = bytes_.substr(pos_, end - pos_);
        if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return false;
        auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || last != digits.data() + digits.size()) return false;
        pos_ = end + 1;
        return true;
    }

    bool Fail(std::size_t offset, std::string message) {
        out_.records.clear();
        out_.error = RecordFile::Error{offset, std::move(message)};
        return false;
    }

    std::string_view bytes_;
    RecordFile::Decoded& out_;
    std::size_t pos_ = 0;
};

}  // namespace

RecordFile::RecordFile(std::string_view kind, int version) {
    text_.append(kind).append(" ").append(std::to_string(version)).append("\n");
}

void RecordFile::Add(char tag, std::initializer_list<std::string_view> fields) {
    text_ += tag;
    // The size counts bytes, so an empty field is written as "0:".
    for (std::string_view field : fields) text_.append(" ").append(std::to_string(field.size())).append(":").append(field);
    text_ += '\n';
}

std::string RecordFile::Finish() const { return Seal(text_); }

std::string RecordFile::Seal(std::string_view body) {
    return std::string(body) + std::string(kEnd) + Hex8(Crc32(body)) + "\n";
}

RecordFile::Decoded RecordFile::Decode(std::string_view bytes, std::string_view kind, int version) {
    Decoded out;
    Reader reader(bytes, out);
    if (reader.Header(kind, version)) reader.Body();
    return out;
}

}  // namespace host
