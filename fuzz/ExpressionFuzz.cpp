// Fuzz target: the text of one BulletML number, up to 1 MiB long (the other targets stop at a
// few kilobytes, short of what a deep parse needs to fail). Whatever it holds, compiling ends
// without a fault, a compiled number fits its limits and every value it yields is finite.
#include "FuzzCheck.hpp"
#include "LongInputs.hpp"
#include "platform/bulletml/Expression.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxInputBytes = 1u << 20;

float Draw(void* state) {
    auto& bits = *static_cast<std::uint32_t*>(state);
    bits = bits * 1664525u + 1013904223u;
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

STARWAKE_FUZZ_LONG_INPUTS(kMaxInputBytes)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace host::bulletml;
    std::vector<ExprOp> ops(3, ExprOp{ExprOpCode::Const});  // code before it stays as it is
    std::string error;
    ExprFaults faults;
    const auto e = CompileExpr(std::string_view(reinterpret_cast<const char*>(data), size), ops, error, faults);
    if (!e) {
        FUZZ_CHECK(ops.size() == 3 && !error.empty());
        return 0;
    }
    FUZZ_CHECK(e->IsConstant() ? ops.size() == 3 : e->begin == 3 && e->begin + e->length == ops.size());
    FUZZ_CHECK(e->depth <= kMaxExprDepth);
    const float params[2] = {3.0e38f, -1.0f};
    std::uint32_t bits = 1;
    for (float rank : {0.0f, 1.0f}) {
        const ExprContext context{params, 2, rank, &Draw, &bits};
        FUZZ_CHECK(std::isfinite(Eval(*e, ops.data(), context, faults)));
    }
    return 0;
}
