#pragma once

namespace engine {
class GameObject;
}

// The city map's cards for its markers, districts and places, hidden until asked for.
namespace MapCards {
void Build(engine::GameObject& canvas);
}
