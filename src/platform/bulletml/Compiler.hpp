#pragma once
// Compiles BulletML 0.21 documents into Programs.
//
// Problems are written to the log as one line each, naming the resource and the line
// ("patterns/Boss_1 line 12: ..."). Problems that make the document unable to run (text that is
// not XML, a root other than <bulletml>, a reference to a missing label, references that loop,
// a number that is not an expression, nesting deeper than kMaxNesting, a file larger than
// kMaxDocumentBytes, no action labelled "top...") give no program. Lesser ones (an unknown
// element or type, a missing optional part) are warned about and the document runs without them.
#include "platform/bulletml/Program.hpp"

#include <cstddef>
#include <memory>
#include <string_view>

namespace host::bulletml {

inline constexpr std::size_t kMaxDocumentBytes = 4u << 20;
inline constexpr int kMaxNesting = 200;

/// The program of `text`, or null (after one error line) when it cannot run.
std::shared_ptr<const Program> Compile(std::string_view resource, std::string_view text);

}  // namespace host::bulletml
