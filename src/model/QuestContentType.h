#pragma once
// Which quest list a quest row belongs to (the quest table's Content column names it).

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_QuestContentType(X) X(None, 0) X(RankingBoard, 1) X(Quest, 2) X(End, 3)
ENGINE_ENUM(QuestContentType, int32_t, ZK_ENUM_QuestContentType)
