// A whole input line through the window's sorting of items, then every expression evaluated
// at a handful of x values, as a repaint does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/input_items.h"
#include "conic/equation_routing.h"
#include "expr/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    kurvano::FunctionMap functions;
    std::vector<std::string> expressions;
    std::vector<kurvano::Conic> conics;
    kurvano::SortInputItems(line, functions, expressions,
                            [&](const std::string& equation) { kurvano::AddEquation(conics, equation); });
    const double xs[] = {0, 1e-300, -1e-300, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), 1, -2.5};
    for (const std::string& expression : expressions)
        for (double x : xs) {
            const double v = kurvano::Evaluate(expression.c_str(), x, &functions);
            if (!(v == -std::numeric_limits<double>::infinity() || (v >= -1e200 && v < 1e200)))
                __builtin_trap();  // a value outside the promised range reached the painter
        }
    return 0;
}
