// Every sample of every curve is one evaluation, so a plain expression must not allocate.
// This program counts the allocations made through operator new.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "expr/evaluator.h"
#include "expr_test_support.h"

namespace {
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace kurvano {
namespace {

TEST(EvaluateAllocation, PlainExpressionsAllocateNothing) {
    const FunctionMap map = testing::MakeMap({"f(t):=abs(t-2)", "g(a,b):=a*b"});
    const char* texts[] = {"sin(x)", "x^2", "sin(cos(x))", "ln(x)", "abs(x-2)",
                           "sin(x)*exp(-x^2/10)+x^3/100", "(x)! /* note */ + 2.5e-3 - pi*e",
                           "arctanh(x/10) // a comment"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (const FunctionMap* functions : {static_cast<const FunctionMap*>(nullptr), &map}) {
            const long before = g_allocations;
            Evaluate(text, 3.0, functions);
            EXPECT_EQ(g_allocations - before, 0);
        }
    }
}

}  // namespace
}  // namespace kurvano
