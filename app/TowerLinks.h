#pragma once

#include <memory>

namespace App {

// The battle tower model's implementations of the links the records, the save manager and the dungeon own.
class TowerLinks {
public:
    TowerLinks();
    ~TowerLinks();
    TowerLinks(const TowerLinks&) = delete;
    TowerLinks& operator=(const TowerLinks&) = delete;

private:
    struct Uses;
    std::unique_ptr<Uses> m_uses;
};

} // namespace App
