#pragma once

#include <memory>

namespace App {

// The raid fight's implementations of the links the dungeon owns: the raid tickets of its kills and the clones
// its skills add to a raid fight.
class RaidFightLinks {
public:
    RaidFightLinks();
    ~RaidFightLinks();
    RaidFightLinks(const RaidFightLinks&) = delete;
    RaidFightLinks& operator=(const RaidFightLinks&) = delete;

private:
    struct Uses;
    std::unique_ptr<Uses> m_uses;
};

} // namespace App
