#pragma once

/// The scenes that the code itself asks for. All others are named by content.
namespace SceneNames {

constexpr const char* Intro = "MainMenu Loader Mobile";
constexpr const char* WayBack = "MainMenu Loader";
constexpr const char* Menu = "NewMobileMenu";
constexpr const char* Fairground = "Master";
constexpr const char* FairgroundDisplay = "GUI";
constexpr const char* Globals = "Globals";
constexpr const char* TicketGround = "KLT4_fairground2";
constexpr const char* TicketDisplay = "GUI_Mobile";

} // namespace SceneNames
