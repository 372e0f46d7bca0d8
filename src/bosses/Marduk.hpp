#pragma once
// Marduk's layout: the three sectors of the fortress, top to bottom. Holds references only; the
// fight (MardukFight, beside it on the boss entity) reads them.
#include "platform/scene/Component.hpp"

namespace host {
class Entity;
}

class Marduk : public host::Component {
public:
    /// The sector entities, each carrying a MardukSector; set by the template.
    host::Entity* sectorA = nullptr;
    host::Entity* sectorB = nullptr;
    host::Entity* sectorC = nullptr;
};
