// Raw bytes as one equation: recognition, and the routing that decides whether to try it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "conic/conic.h"
#include "conic/equation_routing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string equation(reinterpret_cast<const char*>(data), size);
    const kurvano::Conic conic = kurvano::RecognizeConic(equation);
    if (conic.text != equation)
        __builtin_trap();
    std::vector<kurvano::Conic> conics;
    kurvano::AddEquation(conics, equation);
    for (const kurvano::Conic& c : conics)
        if (c.kind == kurvano::CONIC_NONE)
            __builtin_trap();
    return 0;
}
