/*
 * Looks for --check-assets among the arguments, which lists asset problems on stdout, puts the
 * totals on stderr and returns 1 if there were problems. Otherwise one world takes a single 1/60 s
 * step and the status is 0.
 */
#include <cstdio>
#include <iostream>
#include <string_view>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/scene/world.hpp"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--check-assets") {
            engine::World world;
            engine::AssetChecker checker(world.GetSystem<engine::AssetManager>());
            int problems = checker.Run(&std::cout);
            std::cerr << checker.filesChecked() << " asset files checked, " << problems << " problems\n";
            return problems > 0 ? 1 : 0;
        }
    }
    engine::World world;
    world.Step(1.0f / 60.0f);
    std::puts("roomlock");
    return 0;
}
