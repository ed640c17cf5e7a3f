#include <cstdio>

#include "engine/scene/world.hpp"

int main() {
    engine::World world;
    world.Step(1.0f / 60.0f);
    std::puts("roomlock");
    return 0;
}
