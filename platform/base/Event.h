#pragma once
#include <functional>
#include <vector>

namespace cp {

// A multicast callback. It starts with no handlers, so raising it is always safe;
// handlers added while it is being raised hear the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = size_t;

    Token Add(Handler h) {
        handlers_.push_back({nextToken_, std::move(h)});
        return nextToken_++;
    }
    void Remove(Token t) { std::erase_if(handlers_, [t](const Entry& e) { return e.token == t; }); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        auto snapshot = handlers_;
        for (auto& e : snapshot) e.fn(args...);
    }
    Token operator+=(Handler h) { return Add(std::move(h)); }

private:
    struct Entry {
        Token token;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    Token nextToken_ = 1;
};

}  // namespace cp
