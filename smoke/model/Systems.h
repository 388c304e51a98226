/*
 * Builds the ownership tree of systems and their locations. A manager owns systems and a system
 * owns locations, both through the same vector of unique_ptr, and copies are deep. Copying runs
 * downwards: CopyChildren() copy-constructs each child, a system's constructor copies its
 * locations in turn, and Append() points the copy at its new parent. Null entries are tolerated
 * when copying, counting and deleting.
 */
#pragma once

#include "smoke/model/Locations.h"

// A node that owns an ordered list of others. Callers may also append to `children` themselves and set the parent.
template <class ChildType>
class TALMIRO_EXPORT CFPYOwner : public CFPYManagerObject {
public:
    using Child = ChildType;

    // Takes ownership; child must not be null. The parent is set before the move, which leaves
    // child empty. The returned reference lasts until that child is deleted.
    Child& Append(std::unique_ptr<Child> child) {
        child->SetParent(this);
        return *children.emplace_back(std::move(child));
    }
    void Clear() { children.clear(); }
    // Compares addresses only, so the object may be gone already.
    bool DeleteChild(const CFPYCalObject* object) {
        return std::erase_if(children, [&](const auto& child) { return child.get() == object; }) > 0;
    }

    std::vector<std::unique_ptr<Child>> children;

protected:
    CFPYOwner() = default;
    CFPYOwner(const CFPYOwner& source) : CFPYManagerObject(source) { CopyChildren(source); }

    // The copies keep their names.
    void CopyChildren(const CFPYOwner& source) {
        // Without this test Clear() would destroy the very children about to be copied.
        if (&source == this)
            return;
        Clear();
        for (const auto& child : source.children) {
            // Copying a system renames it to its kind, so the source's name is put back here.
            // Nulls are dropped, so later children can move to a lower index.
            if (child)
                Append(std::make_unique<Child>(*child)).SetName(child->GetName());
        }
    }
};

// A system and its locations. A copy of a lone system is named after its kind.
template <class Self, class Location>
class TALMIRO_EXPORT CFPYSystem : public CFPYOwner<Location> {
public:
    explicit CFPYSystem(int systemType) : type(systemType) {}
    // kKindName is static, so it can be read although the Self part is not constructed yet.
    CFPYSystem(const CFPYSystem& source) : CFPYOwner<Location>(source), type(source.type) {
        this->SetName(Self::kKindName);
    }

    std::unique_ptr<CFPYCalObject> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void CopyInfo(const Self* source) { type = source->type; }
    // Unlike the copy constructor, this leaves the name alone.
    void Copy(const Self* source) {
        CopyInfo(source);
        this->CopyChildren(*source);
    }

    int type;
};

// A system of pressurised air supply.
class TALMIRO_EXPORT CFPYJiXieFangYanSys : public CFPYSystem<CFPYJiXieFangYanSys, CFPYJiXieFangYanSubSys> {
public:
    static constexpr const char* kKindName = "机械防烟系统";

    using CFPYSystem::CFPYSystem;
    CString GetClassNameW() const override { return "CFPYJiXieFangYanSys"; }
};

// A system of mechanical exhaust.
class TALMIRO_EXPORT CFPYJiXiePaiYanSys : public CFPYSystem<CFPYJiXiePaiYanSys, CFPYJiXiePaiYanSubSys> {
public:
    static constexpr const char* kKindName = "机械排烟系统";

    using CFPYSystem::CFPYSystem;
    CString GetClassNameW() const override { return "CFPYJiXiePaiYanSys"; }
    virtual std::unique_ptr<CFPYCalObject> clone() const { return Clone(); }
};

// A system of natural exhaust.
class TALMIRO_EXPORT CFPYZiRanPaiYanSys : public CFPYSystem<CFPYZiRanPaiYanSys, CFPYZiRanPaiYanSubSys> {
public:
    static constexpr const char* kKindName = "自然排烟系统";

    using CFPYSystem::CFPYSystem;
    CString GetClassNameW() const override { return "CFPYZiRanPaiYan"; }
};

// All systems of one kind.
template <class Self, class System>
class TALMIRO_EXPORT CFPYManager : public CFPYOwner<System> {
public:
    CFPYManager() { this->SetName(System::kKindName); }
    CFPYManager(const CFPYManager& source) : CFPYOwner<System>(source) { this->SetName(System::kKindName); }
    // A vector of unique_ptr cannot be assigned memberwise, so the children are rebuilt. Unlike
    // the copy constructor, this takes over the source's name.
    CFPYManager& operator=(const CFPYManager& source) {
        this->SetName(source.GetName());
        this->CopyChildren(source);
        return *this;
    }

    std::unique_ptr<CFPYCalObject> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void Copy(const Self* source) { this->CopyChildren(*source); }

    int GetSysNum() const override {
        // Two systems with 3 and 2 locations give 5; an empty system adds nothing.
        size_t locations = 0;
        for (const auto& system : this->children)
            locations += system ? system->children.size() : 0;
        return static_cast<int>(locations);
    }

    // Deletes one of its systems, or a location of one.
    bool DeleteDescendant(const CFPYCalObject* object) {
        // Systems are tried first, and deleting one destroys its locations with it. The search
        // through the systems stops at the one that held the object.
        return this->DeleteChild(object) ||
               std::any_of(this->children.begin(), this->children.end(),
                           [&](const auto& system) { return system && system->DeleteChild(object); });
    }
};

class TALMIRO_EXPORT CFPY_JXFY : public CFPYManager<CFPY_JXFY, CFPYJiXieFangYanSys> {
public:
    CString GetClassNameW() const override { return "CFPY_JXFY"; }
};

class TALMIRO_EXPORT CFPY_JXPY : public CFPYManager<CFPY_JXPY, CFPYJiXiePaiYanSys> {
public:
    CString GetClassNameW() const override { return "CFPY_JXPY"; }
};

class TALMIRO_EXPORT CFPY_ZRPY : public CFPYManager<CFPY_ZRPY, CFPYZiRanPaiYanSys> {
public:
    CString GetClassNameW() const override { return "CFPY_ZRPY"; }
};
