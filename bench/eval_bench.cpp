// Nanoseconds per Evaluate: one sample of one expression, as a repaint does per screen column.

#include <benchmark/benchmark.h>

#include <string>

#include "expr/evaluator.h"
#include "expr/user_function.h"

namespace {

using kurvano::AddDefinition;
using kurvano::Evaluate;
using kurvano::FunctionMap;

// Sweeps x over a plot-like range so no branch is predicted from a single value.
void EvaluateOver(benchmark::State& state, const std::string& text, const FunctionMap* functions) {
    double x = -5.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate(text.c_str(), x, functions));
        x = x < 5.0 ? x + 0.0052 : -5.0;
    }
}

void BM_Plain(benchmark::State& state, const char* text) { EvaluateOver(state, text, nullptr); }

BENCHMARK_CAPTURE(BM_Plain, sin_x, "sin(x)");
BENCHMARK_CAPTURE(BM_Plain, x_squared, "x^2");
BENCHMARK_CAPTURE(BM_Plain, sin_cos_x, "sin(cos(x))");
BENCHMARK_CAPTURE(BM_Plain, ln_x, "ln(x)");
BENCHMARK_CAPTURE(BM_Plain, abs_x_minus_2, "abs(x-2)");
BENCHMARK_CAPTURE(BM_Plain, damped_wave, "sin(x)*exp(-x^2/10)+x^3/100");
BENCHMARK_CAPTURE(BM_Plain, unparsable_sin_open, "sin(");
BENCHMARK_CAPTURE(BM_Plain, trailing_text_2x, "2x");

// The same plain expression with a map attached, as the window always evaluates.
void BM_PlainWithMap(benchmark::State& state) {
    FunctionMap map;
    AddDefinition(map, "f(t):=abs(t-2)");
    EvaluateOver(state, "sin(x)*exp(-x^2/10)+x^3/100", &map);
}
BENCHMARK(BM_PlainWithMap);

// f(x) with f(t):=abs(t-2), and failed calls: an argument's error is taken back and read
// again, or the call itself fails.
void BM_UserCall(benchmark::State& state, const char* text) {
    FunctionMap map;
    AddDefinition(map, "f(t):=abs(t-2)");
    EvaluateOver(state, text, &map);
}
BENCHMARK_CAPTURE(BM_UserCall, f_x, "f(x)");
BENCHMARK_CAPTURE(BM_UserCall, unclosed_f_2, "f(2");
BENCHMARK_CAPTURE(BM_UserCall, argument_error_f_sin_open, "f(sin()");

// f1(t):=<first>; fk(t):=f(k-1)(t)+f(k-1)(t) up to f30: 2^30 calls unless the work budget stops it.
FunctionMap FanOut(const std::string& first) {
    FunctionMap map;
    AddDefinition(map, "f1(t):=" + first);
    for (int k = 2; k <= 30; ++k) {
        const std::string below = "f" + std::to_string(k - 1) + "(t)";
        AddDefinition(map, "f" + std::to_string(k) + "(t):=" + below + "+" + below);
    }
    return map;
}

void BM_RunawayFanOut(benchmark::State& state) {
    const FunctionMap map = FanOut("t+t");
    EvaluateOver(state, "f30(x)", &map);
}
BENCHMARK(BM_RunawayFanOut)->Unit(benchmark::kMicrosecond);

// The slowest body per unit of the work budget found: a chain of built-ins.
void BM_RunawayFanOutOfBuiltins(benchmark::State& state) {
    const FunctionMap map = FanOut("sin sin sin sin sin sin sin sin sin sin sin sin t");
    EvaluateOver(state, "f30(x)", &map);
}
BENCHMARK(BM_RunawayFanOutOfBuiltins)->Unit(benchmark::kMicrosecond);

void BM_RunawayRecursion(benchmark::State& state) {
    FunctionMap map;
    AddDefinition(map, "f(t):=f(t)");
    EvaluateOver(state, "f(x)", &map);
}
BENCHMARK(BM_RunawayRecursion);

// Stopped by the depth bound.
void BM_TenThousandParentheses(benchmark::State& state) {
    const std::string text = std::string(10000, '(') + "x" + std::string(10000, ')');
    EvaluateOver(state, text, nullptr);
}
BENCHMARK(BM_TenThousandParentheses)->Unit(benchmark::kMicrosecond);

void BM_TenThousandNestedCalls(benchmark::State& state) {
    FunctionMap map;
    AddDefinition(map, "f(t):=t");
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "f(";
    text += "x" + std::string(10000, ')');
    EvaluateOver(state, text, &map);
}
BENCHMARK(BM_TenThousandNestedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
