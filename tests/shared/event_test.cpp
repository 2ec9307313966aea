// The subscription, delivery and re-entrancy rules of the event lists, without a runtime.
#include "game/shared/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every handler call lands in one journal so that order across subscribers is visible.
std::vector<std::string> journal;

struct Listener {
    std::string name;
    explicit Listener(std::string n) : name(std::move(n)) {}
    void Heard() { journal.push_back(name); }
    void Other() { journal.push_back(name + ".Other"); }
    // The cast drops the fraction and gives short entries: 7.0f is journalled as "a:7", where
    // to_string on the float itself would write "a:7.000000". Tests must use whole values, since
    // 7.9f would read as 7 too.
    void Damage(float d) { journal.push_back(name + ":" + std::to_string(static_cast<int>(d))); }
};

class EventTest : public ::testing::Test {
protected:
    // The journal is a global of this file and outlives the fixture, so without this line entries
    // from one test would show up in the next one's comparison.
    void SetUp() override { journal.clear(); }
    Event<> event;
    Listener a{"a"}, b{"b"}, c{"c"};
};

// b subscribes before a, against the order of their names and declarations, so the expected "b:7",
// "a:7" can only come from the order of the Subscribe calls.
TEST_F(EventTest, RaiseCallsInSubscriptionOrderAndPassesTheArgument) {
    Event<float> hit;
    hit.Subscribe(&b, &Listener::Damage);
    hit.Subscribe(&a, &Listener::Damage);
    hit.Raise(7.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:7", "a:7"}));
}

TEST_F(EventTest, ZeroIsDeliveredLikeAnyOtherValue) {
    Event<float> hit;
    hit.Subscribe(&a, &Listener::Damage);
    hit.Raise(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0"}));
}

TEST_F(EventTest, RaiseWithoutSubscribersDoesNothing) {
    event.Raise();
    event.Subscribe(&a, &Listener::Heard);
    event.Unsubscribe(&a, &Listener::Heard);
    // The first raise meets a list that was never filled, this one a list emptied by Unsubscribe.
    // Both must deliver nothing.
    event.Raise();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, DuplicateSubscriptionIsCalledOncePerSubscription) {
    event.Subscribe(&a, &Listener::Heard);
    event.Subscribe(&b, &Listener::Heard);
    event.Subscribe(&a, &Listener::Heard);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
}

// The list is a, b, a, c. Removing the last a leaves a, b, c; removing the first would leave b, a,
// c, and removing every match would leave b, c. The journal tells the three apart.
TEST_F(EventTest, UnsubscribeRemovesOnlyTheLastEqualPair) {
    event.Subscribe(&a, &Listener::Heard);
    event.Subscribe(&b, &Listener::Heard);
    event.Subscribe(&a, &Listener::Heard);
    event.Subscribe(&c, &Listener::Heard);
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::Heard));
    event.Raise();
    // The first subscription of a keeps its place before b.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventTest, UnsubscribeNeedsTheSameSubscriberAndTheSameOperation) {
    event.Subscribe(&a, &Listener::Heard);
    EXPECT_FALSE(event.Unsubscribe(&a, &Listener::Other));  // same object, other operation
    EXPECT_FALSE(event.Unsubscribe(&b, &Listener::Heard));  // same operation, other object
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_FALSE(Event<>().Unsubscribe(&a, &Listener::Heard));  // never subscribed at all
}

TEST_F(EventTest, OneObjectMaySubscribeTwoOperations) {
    event.Subscribe(&a, &Listener::Heard);
    event.Subscribe(&a, &Listener::Other);
    event.Unsubscribe(&a, &Listener::Heard);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Other"}));
}

// A subscriber whose operation is inherited, subscribed through the derived pointer, is the
// same pair when unsubscribed through a base pointer.
struct Base {
    virtual ~Base() = default;
    int calls = 0;
    virtual void On() { ++calls; }
};
// Coming first among Derived's bases and holding data of its own, this pushes the Base part away
// from the start of the object. A Derived* and a Base* to one object then hold different
// addresses, and a comparison made without converting to the operation's class would not match
// them.
struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};
struct Derived : Padding, Base {
    // Adds 10 where Base::On adds 1, so the count shows which of the two bodies ran.
    void On() override { calls += 10; }
};

TEST_F(EventTest, SubscriberIsTheOperationsClassPartOfTheObject) {
    Derived d;
    event.Subscribe(&d, &Base::On);
    event.Raise();
    EXPECT_EQ(d.calls, 10);  // virtual dispatch through the base part
    Base* asBase = &d;
    EXPECT_TRUE(event.Unsubscribe(asBase, &Base::On));
    EXPECT_TRUE(event.Empty());
}

// ---- re-entrancy -------------------------------------------------------------------------

struct Reentrant {
    // The tests fill this struct by position, as in {&event, &b, "r"}, so the order of the fields
    // matters.
    Event<>* event = nullptr;
    Listener* other = nullptr;
    std::string name;
    int calls = 0;
    void UnsubscribeOther() {
        ++calls;
        journal.push_back(name);
        event->Unsubscribe(other, &Listener::Heard);
    }
    void SubscribeOther() {
        ++calls;
        journal.push_back(name);
        event->Subscribe(other, &Listener::Heard);
    }
    void UnsubscribeSelf() {
        ++calls;
        journal.push_back(name);
        // Removes the very entry that is being called, while Raise is still working through its
        // subscribers.
        event->Unsubscribe(this, &Reentrant::UnsubscribeSelf);
    }
    void RaiseAgainOnce() {
        ++calls;
        journal.push_back(name);
        // calls has already been counted up, so only the first call raises again. The nested call
        // sees 2 and returns; without the check the recursion would not end.
        if (calls == 1) event->Raise();
    }
};

// r removes b before b's turn, yet the raise under way still reaches b. In the second raise r asks
// to remove b again, which finds nothing and changes nothing.
TEST_F(EventTest, HandlerUnsubscribedDuringARaiseIsStillCalledByThatRaiseOnly) {
    Reentrant r{&event, &b, "r"};
    event.Subscribe(&a, &Listener::Heard);
    event.Subscribe(&r, &Reentrant::UnsubscribeOther);
    event.Subscribe(&b, &Listener::Heard);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "r", "b"}));
    journal.clear();
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "r"}));
}

// The a in the first raise shows that removing the current entry does not make delivery skip the
// one after it.
TEST_F(EventTest, HandlerMayUnsubscribeItself) {
    Reentrant r{&event, nullptr, "r"};
    event.Subscribe(&r, &Reentrant::UnsubscribeSelf);
    event.Subscribe(&a, &Listener::Heard);
    event.Raise();
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"r", "a", "a"}));
}

TEST_F(EventTest, HandlerSubscribedDuringARaiseWaitsForTheNextRaise) {
    Reentrant r{&event, &b, "r"};
    event.Subscribe(&r, &Reentrant::SubscribeOther);
    event.Subscribe(&a, &Listener::Heard);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"r", "a"}));
    journal.clear();
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"r", "a", "b"}));
    // The list holds r and a at the start, r and a and b after the first raise, and a second b
    // after the next: 2, 3, 4.
    EXPECT_EQ(event.Count(), 4u);  // r's second raise appended b again
}

TEST_F(EventTest, NestedRaiseDeliversToTheListAsItWasWhenItBegan) {
    // r raises again from inside the first raise: the nested raise runs to its end before the
    // outer one goes on to a.
    Reentrant r{&event, nullptr, "r"};
    event.Subscribe(&r, &Reentrant::RaiseAgainOnce);
    event.Subscribe(&a, &Listener::Heard);
    // Trace: the outer raise calls r (calls 1), which raises again; the nested raise calls r
    // (calls 2) and a, then the outer one calls a.
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"r", "r", "a", "a"}));
}

TEST_F(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
    // A subscribes b, then raises: the nested raise sees b, the outer one does not.
    struct Chain {
        Event<>* event;
        Listener* late;
        int depth = 0;
        void Go() {
            journal.push_back("go" + std::to_string(depth));
            // depth goes to 1 before the nested raise starts, so the inner Go writes "go1" and
            // neither subscribes nor raises again.
            if (depth++ == 0) {
                event->Subscribe(late, &Listener::Heard);
                event->Raise();
            }
        }
    } chain{&event, &b};
    event.Subscribe(&chain, &Chain::Go);
    event.Subscribe(&a, &Listener::Heard);
    event.Raise();
    // "go0" is the outer raise, "go1", "a", "b" the nested one with b already subscribed, and the
    // last "a" the outer one finishing its own shorter list.
    EXPECT_EQ(journal, (std::vector<std::string>{"go0", "go1", "a", "b", "a"}));
}

// The two events carry different arguments: one without any sets off one with an int, and the 3
// must arrive before the outer Raise returns.
TEST_F(EventTest, RaisingOneEventFromAnotherIsAllowed) {
    Event<int> picked;
    struct Forward {
        Event<int>* to;
        void On() { to->Raise(3); }
    } forward{&picked};
    struct Sink {
        int got = 0;
        void On(int id) { got = id; }
    } sink;
    event.Subscribe(&forward, &Forward::On);
    picked.Subscribe(&sink, &Sink::On);
    event.Raise();
    EXPECT_EQ(sink.got, 3);
}

}  // namespace
