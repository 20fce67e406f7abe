// Observer lists whose listeners may die first: a listener owns a LifeToken and
// its entries are skipped once the token is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/util/kept_buffer.h"

namespace fief {

// Embed one in any object that listens; entries of a destroyed owner are skipped.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : alive_(std::make_shared<char>(0)) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const void> weak() const { return alive_; }
    const void* id() const { return alive_.get(); }

private:
    std::shared_ptr<char> alive_;
};

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void connect(const LifeToken& owner, Callback cb) {
        entries_.push_back(std::make_shared<const Entry>(Entry{owner.id(), owner.weak(), std::move(cb)}));
    }
    // Unowned listener that lives as long as the signal (tests, recorders).
    void connect(Callback cb) { entries_.push_back(std::make_shared<const Entry>(Entry{nullptr, {}, std::move(cb)})); }
    void disconnect(const LifeToken& owner) {
        std::erase_if(entries_, [&](const EntryPtr& e) { return e->owner == owner.id(); });
    }
    // Listeners may connect or disconnect others, or drop the signal itself, while
    // it emits: the walk holds the entries as they stood, in a kept buffer, so that
    // an emit allocates nothing. Only the test for listeners is inlined where a
    // signal emits, so that a setter that emits stays small.
    void emit(Args... args) const {
        if (!entries_.empty()) emit_to_listeners(args...);
    }
    std::size_t size() const { return entries_.size(); }

private:
    [[gnu::noinline]] void emit_to_listeners(Args&... args) const {
        if (entries_.size() == 1) {
            const EntryPtr only = entries_.front();
            call(*only, args...);
            return;
        }
        KeptBuffer<EntryPtr> walk;
        walk->assign(entries_.begin(), entries_.end());
        for (const EntryPtr& e : *walk) call(*e, args...);
    }
    struct Entry {
        const void* owner;
        std::weak_ptr<const void> alive;
        Callback cb;
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    static void call(const Entry& e, Args&... args) {
        if (e.owner && e.alive.expired()) return;
        e.cb(args...);
    }
    std::vector<EntryPtr> entries_;
};

}  // namespace fief
