#pragma once
// Vulpecula's cut scene, in the module named after it: the Takataka ambassador comes aboard (one
// caption, no image).

namespace model::cutScenes {

void registerJarvisArrives();

inline void registerVulpeculaCutScenes() {
    registerJarvisArrives();
}

}  // namespace model::cutScenes
