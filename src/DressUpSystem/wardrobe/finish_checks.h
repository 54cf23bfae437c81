#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Ways to hold the wardrobe's finish button back until the child has changed something.

namespace shop {

/// A finish button, below the wardrobe, that appears at the third change.
class DressUpFinishBtn : public Extends<DressUpFinishBtn> {
public:
    int count = 0;
    bool isShow = false;

private:
    void OnStart() override;

    void ItemChanged();
};

/// Beside the wardrobe, shows its finish button after enough changes of the listed types.
class DressUpFinishCheck2 : public Extends<DressUpFinishCheck2> {
public:
    int changeCount = 3;
    std::vector<std::string> targetTypeNames;
    int count = 0;

protected:
    virtual void ItemChanged(const std::string& typeName);

private:
    void OnStart() override;
};

/// The same, but each type may count only once.
class DressUpFinishCheck : public Extends<DressUpFinishCheck, DressUpFinishCheck2> {
public:
    bool oneTypeOneTime = true;

private:
    void ItemChanged(const std::string& typeName) override;
};

}  // namespace shop
