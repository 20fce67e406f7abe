// Observer lists whose listeners may die first: a listener owns a LifeToken and
// its entries are skipped once the token is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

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
        entries_.push_back({owner.id(), owner.weak(), std::move(cb)});
    }
    // Unowned listener that lives as long as the signal (tests, recorders).
    void connect(Callback cb) { entries_.push_back({nullptr, {}, std::move(cb)}); }
    void disconnect(const LifeToken& owner) {
        std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner.id(); });
    }
    void emit(Args... args) const {
        // A listener may connect others while we walk: walk a copy.
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e.owner && e.alive.expired()) continue;
            e.cb(args...);
        }
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        const void* owner;
        std::weak_ptr<const void> alive;
        Callback cb;
    };
    std::vector<Entry> entries_;
};

}  // namespace fief
