#pragma once
// The tooltip views' templates built in code, one per kind under the kind's template name
// ("TooltipUI_Desc", ...): a panel anchored at its top left corner (the corner placed on the
// computed position), a background that takes presses, the kind's labels and pictures, and the
// view component. The tooltip bundle's template entries name these builders.

namespace TooltipTemplates {

// Registers every builder (again after a registry reset).
void Register();

}  // namespace TooltipTemplates
