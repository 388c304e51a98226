#pragma once

#include "platform/base/DefaultValues.h"

// An office's own rules for material lists. The numbers are stored in the settings.
enum class CustomProject {
    None,
    ManifoldKits,  // each line-drawn manifold is counted with a fixed set of valves, in place of those that are drawn
};

namespace HVAC {

inline CustomProject GetCustomProject() {
    CustomProject project = CustomProject::None;
    NT::GetDefaultValue("软件设置/定制项目", project);
    return project;
}

}  // namespace HVAC
