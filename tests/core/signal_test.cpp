// Signals whose listeners change the list, or drop the signal, while it emits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/signal.h"

namespace fief {
namespace {

TEST(Signal, AnEmitCallsTheListenersAsTheyStoodWhenItBegan) {
    Signal<int> signal;
    std::vector<std::string> heard;
    LifeToken first, second, late;
    // The first listener connects a late one and disconnects the second: this emit
    // still reaches the second and not the late one; the next emit is the other way round.
    signal.connect(first, [&](int n) {
        heard.push_back("first " + std::to_string(n));
        if (n == 1) {
            signal.connect(late, [&](int m) { heard.push_back("late " + std::to_string(m)); });
            signal.disconnect(second);
        }
    });
    signal.connect(second, [&](int n) { heard.push_back("second " + std::to_string(n)); });
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
    EXPECT_EQ(signal.size(), 2u);
}

TEST(Signal, ListenersMayEmitAgainOrDropTheSignal) {
    // One listener takes the short way through emit; more take the buffered walk.
    for (const std::size_t listeners : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(listeners);
        auto signal = std::make_unique<Signal<int>>();
        int calls = 0;
        for (std::size_t i = 0; i < listeners; ++i) {
            signal->connect([&, i](int depth) {
                ++calls;
                // Nested emits of the same signal, then the signal dropped from within.
                if (i == 0 && depth < 3) signal->emit(depth + 1);
                if (i == 0 && depth == 0) signal.reset();
            });
        }
        signal->emit(0);
        EXPECT_EQ(signal, nullptr);
        // Depths 0..3 each reach every listener; the drop at depth 0 comes after the nested emits.
        EXPECT_EQ(calls, static_cast<int>(4 * listeners));
    }
}

TEST(Signal, ADestroyedListenerIsSkipped) {
    Signal<> signal;
    int calls = 0;
    auto owner = std::make_unique<LifeToken>();
    signal.connect(*owner, [&] { ++calls; });
    signal.connect([&] { ++calls; });
    signal.emit();
    owner.reset();
    signal.emit();
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace fief
