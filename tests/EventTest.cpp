/*
 * Checks how an Event treats its handlers when their owners die and when a handler changes or
 * frees the event during a raise. Handlers write into a journal, so both who was called and in
 * what order can be compared. Owners are either components in the scene, freed at the end of a
 * frame, or the fixture's listener, which lasts through the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/base/Event.h"

using namespace cp;
using Journal = std::vector<std::string>;

namespace {
class Listener : public Component {
public:
    Journal* heard = nullptr;
    void Listen(Event<int>& e, const std::string& name) {
        // The name is captured by value because the parameter is gone when the event is raised.
        // Capturing this relies on the event dropping the handler with its owner.
        e.Add(*this, [this, name](int v) { heard->push_back(name + std::to_string(v)); });
    }
};
}  // namespace

class EventTest : public EngineFixture {
protected:
    Listener* MakeListener() {
        auto* l = scene().CreateObject("listener")->AddComponent<Listener>();
        l->heard = &journal;
        return l;
    }
};

TEST_F(EventTest, AHandlerWhoseOwnerIsGoneIsNeverCalled) {
    Event<int> event;
    Listener* stays = MakeListener();
    Listener* goes = MakeListener();
    stays->Listen(event, "stays");
    goes->Listen(event, "goes");
    event(1);
    goes->object().Destroy();
    Frames(1);  // freed at the end of the frame; ASan would catch a call through it
    event(2);
    EXPECT_EQ(journal, (Journal{"stays1", "goes1", "stays2"}));
    stays->object().Destroy();
    Frames(1);
    // Nobody called Remove; the loss of both owners alone must empty the event.
    EXPECT_TRUE(event.Empty());
}

// What a handler does to the event while it is raised: added ones hear the
// next raise, removed ones are not called any more, and the event itself may go.
TEST_F(EventTest, HandlersMayAddRemoveAndClearWhileItIsRaised) {
    struct Case {
        const char* what;
        Journal first, second;
    };
    const Case cases[] = {
        {"add", {"a", "b"}, {"a", "b", "added"}},
        {"remove the next", {"a"}, {"a"}},
        {"remove itself", {"a", "b"}, {"b"}},
        {"clear", {"a"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Event<> event;
        Journal heard;
        std::string what = c.what;
        // Declared before the handlers, which capture them by reference: b gets its token after
        // the first handler is made but before the raise reads it.
        Event<>::Token a = 0, b = 0;
        a = event.Add(listener, [&] {
            heard.push_back("a");
            if (what == "add") event.Add(listener, [&] { heard.push_back("added"); });
            if (what == "remove the next") event.Remove(b);
            if (what == "remove itself") event.Remove(a);
            if (what == "clear") event.Clear();
            what.clear();  // once
        });
        b = event.Add(listener, [&] { heard.push_back("b"); });
        event();
        EXPECT_EQ(heard, c.first);
        heard.clear();
        // The second raise shows what lasted. After "remove itself" the first gave a and b, this
        // one b alone.
        event();
        EXPECT_EQ(heard, c.second);
    }
}

TEST_F(EventTest, AHandlerMayFreeTheEventItIsRaisedBy) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    // This destroys the event while one of its handlers is running, so the raise must stop there
    // without reaching the second handler.
    event->Add(listener, [&] { event.reset(); });
    event->Add(listener, [&] { ++after; });
    (*event)();
    EXPECT_FALSE(event);
    EXPECT_EQ(after, 0) << "a freed event is heard no more";
}
