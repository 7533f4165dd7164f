#pragma once
// The tab row over the hero factions.

#include "model/PropertyType.h"
#include "ui/widgets/ButtonBase.h"

class FactionTab : public ButtonBase<PropertyType> {};

class FactionTabBase : public ButtonMenuBase<PropertyType, FactionTab> {};
