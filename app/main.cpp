#include "engine/core/Log.h"

int main() {
    engine::Log::Info("app", "starting");
    return 0;
}
