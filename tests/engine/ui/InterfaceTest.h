/*
 * Starts a game on a scene written as Lua in the test, and offers ways to find its components and
 * record its events. show() comes first, since the other helpers work on what it has started.
 */
#pragma once

#include "engine/content/ContentFiles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"
#include "support/GameDriver.h"

/// Plays a canvas of 1280×720 that holds the given builders of the interface kit.
class InterfaceTest : public testing::Test {
protected:
    void show(std::string_view items)
    {
        // Doubled braces come out as single ones in fmt, so the items end up inside the canvas
        // table.
        const std::string scene = fmt::format("local ui = require 'kit.ui' return {{ ui.canvas {{ {} }} }}", items);
        const auto define = [scene](engine::World&) {
            engine::Use<engine::ContentFiles>().Define("scenes/Test.lua", scene);
        };
        game.emplace(GameSetup{.scene = "Test", .prepare = define});
        game->Step();
    }

    template <class T>
    static T& get(std::string_view name)
    {
        return *engine::Ref<T>(
            engine::Ref(engine::FindObject(name, engine::Include::Inactive))->template FindComponent<T>());
    }

    /// Writes a line into `heard` whenever the event is raised.
    template <class... Args>
    void listen(engine::Event<Args...>& event, std::string name)
    {
        // The fold adds each argument after a blank, giving lines such as "speed 5".
        event.Subscribe(
            nullptr, [this, name](const Args&... args) { heard.push_back((name + ... + fmt::format(" {}", args))); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // Declared before `game` and so destroyed after it, as the listeners write here.
    std::vector<std::string> heard;
    std::optional<GameDriver> game;
};
