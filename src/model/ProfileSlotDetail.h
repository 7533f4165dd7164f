#pragma once
// The three decorations of a player icon: the portrait (a hero table id), the frame and the
// background (ProfileSkin indexes). They travel as the profile id text "portrait;frame;background".

#include <cstdint>
#include <string>
#include <string_view>

struct ProfileSlotDetail {
  int32_t tableid = 0;
  int32_t frameid = 0;
  int32_t backgroundid = 0;

  ProfileSlotDetail() = default;
  ProfileSlotDetail(int32_t _tableid, int32_t _frameid, int32_t _backgroundid)
      : tableid(_tableid), frameid(_frameid), backgroundid(_backgroundid) {}
  // Reads a profile id text (implicit, so that the text stands wherever its decorations do): split
  // at every ";" (empty pieces kept), the first three pieces are portrait, frame and background; a
  // missing piece, or one that is not a decimal integer, reads 0, and pieces after the third are
  // ignored. Never fails.
  ProfileSlotDetail(std::string_view profileids);
  ProfileSlotDetail(const std::string& profileids)
      : ProfileSlotDetail(std::string_view(profileids)) {}
  ProfileSlotDetail(const char* profileids)
      : ProfileSlotDetail(std::string_view(profileids ? profileids : "")) {}

  // "tableid;frameid;backgroundid" in decimal.
  std::string GetProfileIds() const;

  bool operator==(const ProfileSlotDetail&) const = default;
};
