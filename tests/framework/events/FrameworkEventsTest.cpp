/*
 * Checks what framework events carry and how far they travel. The first test makes an event from
 * its type alone and reads every default. The second dispatches events from a sprite inside a
 * container, with listeners on both, and compares the complete list of what was heard, including
 * its order.
 */
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/events/iMouseEvent.hpp"
#include "runtime/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::iMouseEvent;
using kavelin::KavelinEvent;
using kavelin::LoadersEvent;

TEST(KavelinEvent, MadeWithATypeAloneCarriesTheDefaults) {
    const KavelinEvent e(KavelinEvent::PAUSED);
    EXPECT_EQ(e.type(), "puased");
    // NaN is not equal to itself, so an unset coordinate has to be tested with isnan().
    EXPECT_TRUE(std::isnan(e.localX()));
    EXPECT_TRUE(std::isnan(e.localY()));
    EXPECT_EQ(e.progress(), 0);
    EXPECT_EQ(e.text(), "");
    EXPECT_FALSE(e.resultQuery().has_value());
    EXPECT_FALSE(e.consult());
    EXPECT_TRUE(e.imageEncoded().empty());
    EXPECT_EQ(e.tempData(), "");
    EXPECT_FALSE(e.update());
    EXPECT_FALSE(e.networkStatus());
}

TEST(FrameworkEvents, OnlyALoadersEventMadeToBubblePassesOnToContainers) {
    struct Case {
        const char* name;
        std::function<void(rt::DisplayObject&)> send;
        std::string heardBySender;
        bool reachesTheContainer;
    };
    const std::vector<Case> cases = {
        {"framework event",
         [](rt::DisplayObject& o) {
             // The saved text is the ninth argument, so the eight before it have to be spelled out
             // with neutral values.
             KavelinEvent e(KavelinEvent::TEMP_DATA_READ_COMPLETE, NAN, NAN, 0, "", {}, false, {}, "saved text");
             o.dispatchBubbling(e);
         },
         "sender tempDataReadComplete saved text", false},
        {"pointer-release event",
         [](rt::DisplayObject& o) {
             iMouseEvent e(iMouseEvent::CLICK_HIT);
             o.dispatchBubbling(e);
         },
         "sender clickHit", false},
        {"loaders event",
         [](rt::DisplayObject& o) {
             // Without a second argument the event does not bubble, although it is sent with
             // dispatchBubbling(). The next case differs only by passing true.
             LoadersEvent e(LoadersEvent::CHARGE);
             o.dispatchBubbling(e);
         },
         "sender charge", false},
        {"bubbling loaders event",
         [](rt::DisplayObject& o) {
             LoadersEvent e(LoadersEvent::CHARGE, true);
             o.dispatchBubbling(e);
         },
         "sender charge", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = std::make_shared<rt::Sprite>();
        auto sender = std::make_shared<rt::Sprite>();
        container->addChild(sender);
        std::vector<std::string> heard;
        // Both objects listen for all three types, so an event that arrives under a wrong type or
        // at the container by mistake appears in `heard`.
        for (std::string_view type : {KavelinEvent::TEMP_DATA_READ_COMPLETE, iMouseEvent::CLICK_HIT, LoadersEvent::CHARGE}) {
            sender->addEventListener(type, [&heard](rt::Event& e) {
                std::string line = "sender " + std::string(e.type());
                // Only a KavelinEvent adds its data to the line; for the other events the cast
                // gives null and the line ends with the type.
                if (const auto* k = dynamic_cast<KavelinEvent*>(&e)) line += " " + k->tempData();
                heard.push_back(line);
            });
            container->addEventListener(type, [&heard](rt::Event& e) { heard.push_back("container " + std::string(e.type())); });
        }
        c.send(*sender);
        std::vector<std::string> expected = {c.heardBySender};
        // The first 7 characters, "sender ", are cut off: "sender charge" becomes "container
        // charge". The container's line comes second because the event reaches the sender first.
        if (c.reachesTheContainer) expected.push_back("container " + c.heardBySender.substr(7));
        EXPECT_EQ(heard, expected);
    }
}

} // namespace
