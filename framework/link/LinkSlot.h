#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace QMModel {

// Where a lower layer calls up into a layer above, it owns a narrow interface named for what it needs and one
// slot for it. app/ installs the layer above's implementation once, at start-up; until then, and for a subsystem
// not built yet, the slot's Null stand-in gives the neutral answer. Every slot lists itself, so the wiring test
// can name each one the game left Null.
class LinkSlotBase {
public:
    LinkSlotBase(const LinkSlotBase&) = delete;
    LinkSlotBase& operator=(const LinkSlotBase&) = delete;

    // "layer.Interface", e.g. "town.ITownHeroLink".
    const std::string& Name() const { return m_name; }
    virtual bool IsNull() const = 0;

    // Every slot of the program, in no particular order.
    static const std::vector<const LinkSlotBase*>& All();

protected:
    explicit LinkSlotBase(std::string name);
    ~LinkSlotBase();

private:
    std::string m_name;
};

// The slot of one link interface, holding its Null stand-in itself.
template <class Interface, class Null> class LinkSlot final : public LinkSlotBase {
public:
    explicit LinkSlot(std::string name)
        : LinkSlotBase(std::move(name))
    {
    }

    // The installed implementation, else the Null stand-in. Safe from any thread: links are installed before the
    // task thread starts, and tests swap them between runs.
    Interface& operator*() const
    {
        Interface* const link = m_link.load(std::memory_order_acquire);
        return link != nullptr ? *link : m_null;
    }
    Interface* operator->() const { return &**this; }

    bool IsNull() const override { return m_link.load(std::memory_order_acquire) == nullptr; }

private:
    template <class I, class N> friend class LinkUse;

    mutable Null m_null;
    std::atomic<Interface*> m_link{nullptr};
};

// Installs an implementation into a slot for this object's lifetime, then puts back what was there before.
// app/ holds one per link for the whole run; a test holds one around its fake.
template <class Interface, class Null> class LinkUse {
public:
    LinkUse(LinkSlot<Interface, Null>& slot, Interface& link)
        : m_slot(&slot)
        , m_previous(slot.m_link.exchange(&link, std::memory_order_acq_rel))
    {
    }
    LinkUse(const LinkUse&) = delete;
    LinkUse& operator=(const LinkUse&) = delete;
    ~LinkUse() { m_slot->m_link.store(m_previous, std::memory_order_release); }

private:
    LinkSlot<Interface, Null>* m_slot;
    Interface* m_previous;
};

// Base of the Null stand-ins: the first neutral answer logs, once, which subsystem is absent.
class NullLink {
protected:
    // `subsystem` starts a sentence: "The shop", "The battle tower".
    explicit NullLink(std::string_view subsystem);
    NullLink(const NullLink&) = delete;
    NullLink& operator=(const NullLink&) = delete;
    ~NullLink() = default;

    // Call at the top of every answer.
    void Absent() const;

private:
    std::string m_subsystem;
    mutable std::atomic<bool> m_logged{false};
};

} // namespace QMModel
