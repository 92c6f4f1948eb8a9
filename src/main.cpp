#include "engine/Log.h"

int main() {
    engine::log("Varnholt");
    return 0;
}
