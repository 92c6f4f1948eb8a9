#include "battleScreen/battleScreen.h"

namespace battleScreen {

namespace {
std::shared_ptr<BattleScreen>& instance() {
    static std::shared_ptr<BattleScreen> screen;
    return screen;
}
}  // namespace

void load() {
    instance() = std::make_shared<BattleScreen>();
    screens::install(instance());
}

BattleScreen* entry() { return instance().get(); }

}  // namespace battleScreen
