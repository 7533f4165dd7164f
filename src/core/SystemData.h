#pragma once
// The sound settings: music and effects on, both at half volume until the player changes them.

struct SystemData {
  bool BGMEnable = true;
  bool SFXEnable = true;
  float BGMVolume = 0.5f;
  float SFXVolume = 0.5f;
};
