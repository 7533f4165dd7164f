#pragma once
// What start-up installs for the contents itself, because the hooks name its own classes: the
// scene router, the load pipeline, the game manager and the battle scene's services. Each
// function installs what one content needs of start-up; ClientServices::Install calls them after
// the contents' and the layers' own installers.

namespace ClientInstallers {

// The bundles' mode and server address, the game's restart, the device's identifier for the gate
// reply and the developer server popup, the named pools' root, the account's popups, the terms
// popup, and what every batch of load tasks does first (the windows hidden, the main camera on).
void Startup();
// The tutorial window's scene facts.
void Tutorials();
// The hero screens' main-scene fact and the troop editor's scene changes and scene facts.
void Heroes();
// The stage map's clear animation inside the load pipeline.
void Campaign();
// The return from a battle: the last stage popup, the hero popup's unit and the next battle's
// scripts.
void SceneReturns();
// The windows a scene change opens or reopens, every content's in one opener: the dungeons', the
// labyrinth's, the ranked PvE's, the friends', the campaign's and the events' pages.
void SceneChangeWindows();
// The ranked PvE's season break.
void PveRanking();
// The labyrinth's and the dungeons' scenes: their entry and their scene changes.
void Dungeons();
// The battle scene's change, the screen effects' clear and rest on each scene change, the battle's
// services, its exits and the battle screens' load flag.
void Battle();
// The relay of the guild manager's guild changes to the lobby, made again on every scene loaded.
void Guild();
// The cash shop's scene name.
void Shop();
// The return from an event boss battle, and the event boss page's main-scene fact.
void Events();
// The developer console's scene facts.
void DevTools();

}  // namespace ClientInstallers
