// Nanoseconds per Evaluate: one sample of one expression, as a repaint does per screen column.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/user_function.h"

namespace {

using kurvano::AddDefinition;
using kurvano::Evaluate;
using kurvano::ExprParser;
using kurvano::FunctionMap;
using kurvano::ParseError;
using kurvano::ParseToEnd;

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
BENCHMARK_CAPTURE(BM_Plain, cos_x, "cos(x)");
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

FunctionMap MapOf(const std::vector<std::string>& definitions) {
    FunctionMap map;
    for (const std::string& definition : definitions) AddDefinition(map, definition);
    return map;
}

// f1(t):=<first>; fk(t):=f(k-1)(t)+f(k-1)(t) up to f30: 2^30 calls unless the work budget stops it.
std::vector<std::string> FanOutOf(const std::string& first) {
    std::vector<std::string> definitions = {"f1(t):=" + first};
    for (int k = 2; k <= 30; ++k) {
        const std::string below = "f" + std::to_string(k - 1) + "(t)";
        definitions.push_back("f" + std::to_string(k) + "(t):=" + below + "+" + below);
    }
    return definitions;
}

void BM_RunawayFanOut(benchmark::State& state) {
    const FunctionMap map = MapOf(FanOutOf("t+t"));
    EvaluateOver(state, "f30(x)", &map);
}
BENCHMARK(BM_RunawayFanOut)->Unit(benchmark::kMicrosecond);

// The same fan-out with chains of built-ins for its first body.
void BM_RunawayFanOutOfBuiltins(benchmark::State& state) {
    const FunctionMap map = MapOf(FanOutOf("sin sin sin sin sin sin sin sin sin sin sin sin t"));
    EvaluateOver(state, "f30(x)", &map);
}
BENCHMARK(BM_RunawayFanOutOfBuiltins)->Unit(benchmark::kMicrosecond);

// The work units an evaluation of text spends, as the evaluator counts them.
std::size_t WorkOf(const std::string& text, const FunctionMap* functions) {
    ExprParser parser(text.c_str(), 0.5, functions);
    try {
        ParseToEnd(parser);
    } catch (const ParseError&) {
    }
    return parser.work;
}

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// EvaluateOver, reporting the work units of one sample and the nanoseconds each unit takes.
void EvaluatePerUnit(benchmark::State& state, const std::string& text, const std::vector<std::string>& definitions) {
    const FunctionMap map = MapOf(definitions);
    EvaluateOver(state, text, &map);
    const double units = static_cast<double>(WorkOf(text, &map));
    state.counters["units"] = units;
    state.counters["ns_per_unit"] = benchmark::Counter(units * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each kind of work alone, within the budget: the nanoseconds per unit should agree.
void BM_UnitOf(benchmark::State& state, const std::string& text, const std::vector<std::string>& definitions) {
    EvaluatePerUnit(state, text, definitions);
}
const std::vector<std::string> kOneDefinition = {"f(t):=abs(t-2)"};
BENCHMARK_CAPTURE(BM_UnitOf, bytes_of_white_space, "x" + std::string(50000, ' '), kOneDefinition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, bytes_of_a_comment, "x /*" + std::string(50000, ' ') + "*/", kOneDefinition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, bytes_of_digits, "x" + Repeat("+0.30000000000000004", 2000), kOneDefinition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, factors_and_operators, Repeat("x/", 4000) + "x", kOneDefinition)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, builtins, "x" + Repeat("+tan 1e300", 500), kOneDefinition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, powers, "x" + Repeat("+1.0001^1e5", 500), kOneDefinition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, factorials, "x" + Repeat("+119!", 150), kOneDefinition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, calls_fanning_out, "g8(x)",
                  {"g1(t):=t", "g2(t):=g1(t)+g1(t)", "g3(t):=g2(t)+g2(t)", "g4(t):=g3(t)+g3(t)",
                   "g5(t):=g4(t)+g4(t)", "g6(t):=g5(t)+g5(t)", "g7(t):=g6(t)+g6(t)", "g8(t):=g7(t)+g7(t)"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitOf, calls_nested, Repeat("f(", 200) + "x" + std::string(200, ')'), kOneDefinition)
    ->Unit(benchmark::kMicrosecond);

// count names: prefix, then 100, 101 and so on, all of one length.
std::string Parameters(int count, const char* separator, const std::string& prefix) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i == 0 ? "" : separator) + (prefix + std::to_string(100 + i));
    return out;
}

// The fan-out calling g of 50 parameters, whose body adds them all up: each name of the body is
// compared with the parameter names up to its own.
std::vector<std::string> FanOutOfManyParameters(const std::string& prefix) {
    std::vector<std::string> definitions = FanOutOf("g(" + Repeat("t,", 49) + "t)");
    definitions.push_back("g(" + Parameters(50, ",", prefix) + "):=" + Parameters(50, "+", prefix));
    return definitions;
}

// The slowest lines found that the budget stops: each should take at most about 100 µs.
void BM_BudgetBound(benchmark::State& state, const std::string& text, const std::vector<std::string>& definitions) {
    EvaluatePerUnit(state, text, definitions);
}
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_factorials, "f30(x)", FanOutOf(Repeat("119!+", 9) + "119!"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_builtin_chains, "f30(x)", FanOutOf(Repeat("tan ", 12) + "1e300*t"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_long_bodies, "f30(x)", FanOutOf(Repeat("x/", 400) + "t"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_arguments, "f30(x)", FanOutOf(Repeat("t*", 400) + "t"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_many_parameters, "f30(x)", FanOutOfManyParameters("p"))
    ->Unit(benchmark::kMicrosecond);
// Names that differ only in their last bytes are compared in full.
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_many_long_parameters, "f30(x)",
                  FanOutOfManyParameters(std::string(200, 'p')))
    ->Unit(benchmark::kMicrosecond);
// A long function name is read by the substitution, the scanner, the hash and the comparison
// of the look-up, but charged as two reads of the body.
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_calls_of_a_long_name, "f30(x)",
                  [] {
                      const std::string name(1000, 'n');
                      std::vector<std::string> definitions = FanOutOf(name + "(t)");
                      definitions.push_back(name + "(t):=t");
                      return definitions;
                  }())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_unary_minus, "f30(x)", FanOutOf(Repeat("-", 400) + "t"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_comments, "f30(x)", FanOutOf("t /*" + std::string(5000, ' ') + "*/"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_long_numbers, "f30(x)",
                  FanOutOf("t*9007199254740993." + std::string(700, '0') + "1"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, fan_out_of_underflows, "f30(x)", FanOutOf(Repeat("1e-300*", 300) + "t"))
    ->Unit(benchmark::kMicrosecond);

// f1(t):=t+1; fk(t):=f(k-1)(t)+1 up to f<levels>: each call made within the one before.
std::vector<std::string> ChainOf(int levels) {
    std::vector<std::string> definitions = {"f1(t):=t+1"};
    for (int k = 2; k <= levels; ++k) {
        definitions.push_back("f" + std::to_string(k) + "(t):=f" + std::to_string(k - 1) + "(t)+1");
    }
    return definitions;
}

// definitions placed behind 500 others in the map.
std::vector<std::string> Behind500Others(const std::vector<std::string>& definitions) {
    std::vector<std::string> all;
    for (int k = 1; k <= 500; ++k) all.push_back("h" + std::to_string(k) + "(t):=t");
    all.insert(all.end(), definitions.begin(), definitions.end());
    return all;
}

BENCHMARK_CAPTURE(BM_BudgetBound, chain_of_calls, "f1000(x)", ChainOf(1000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, chain_of_calls_behind_500_definitions, "f1000(x)", Behind500Others(ChainOf(1000)))
    ->Unit(benchmark::kMicrosecond);

// g(P):=P with a parameter name P of length letters, called 360 times in one sum.
std::vector<std::string> LongParameterName(std::size_t length) {
    const std::string name(length, 'p');
    return {"g(" + name + "):=" + name};
}
const std::string k360Calls = "g(x)" + Repeat("+g(x)", 359);
BENCHMARK_CAPTURE(BM_BudgetBound, long_parameter_name_1000, k360Calls, LongParameterName(1000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, long_parameter_name_10000, k360Calls, LongParameterName(10000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, long_parameter_name_100000, k360Calls, LongParameterName(100000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BudgetBound, divisions, Repeat("x/", 6000) + "x", kOneDefinition)->Unit(benchmark::kMicrosecond);

// The logistic map composed 128 times: 255 short calls that must stay within the budget.
void BM_LogisticComposition(benchmark::State& state) {
    std::vector<std::string> definitions = {"L1(t):=3.9*t*(1-t)"};
    for (int k = 1; k < 8; ++k) {
        const std::string below = "L" + std::to_string(1 << (k - 1));
        definitions.push_back("L" + std::to_string(1 << k) + "(t):=" + below + "(" + below + "(t))");
    }
    const FunctionMap map = MapOf(definitions);
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate("L128(x)", x, &map));
        x = x < 0.9 ? x + 0.0013 : 0.1;
    }
    state.counters["units"] = static_cast<double>(WorkOf("L128(x)", &map));
}
BENCHMARK(BM_LogisticComposition)->Unit(benchmark::kMicrosecond);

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
