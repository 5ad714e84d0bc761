#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/data/Codecs.h"
#include <array>
#include <string>
#include <vector>

namespace engine {
class UiText;
}

namespace game {

class mainlv;

// What the upgrade button will do.
enum class upko { okUpDc = 0, thieuTien = 1, upRoi = 2 };

// One skill's upgrade tree on the skills page: seven nodes bought in order with
// coins and diamonds; the number bought is the skill level kept under the
// tree's key. The four trees share this design and differ in their key, their
// node texts and their scene data (prices, colours, the dash tree's shield).
class StarTree : public engine::Behaviour {
public:
    static constexpr int kNodes = 7;

    std::vector<engine::Object*> v;   // selection marks of nodes 1-7
    std::vector<engine::Object*> br;  // lit images of nodes 1-7
    std::vector<int> coinPrice;
    std::vector<int> dmPrice;
    engine::Color Sang;      // the selected node can be bought
    engine::Color Toi;       // already bought, or not yet next
    engine::Color KoDuCoin;  // next, but the purse is short
    engine::UiText* coinPriceText = nullptr;
    engine::UiText* dmPriceText = nullptr;
    engine::UiText* infoText = nullptr;
    engine::UiText* upgrageText = nullptr;
    engine::UiText* coinText = nullptr;
    engine::UiText* dmText = nullptr;
    int coin = 0;
    int dm = 0;
    mainlv* main = nullptr;
    upko up = upko::upRoi;

    static void describe(engine::ClassBuilder<StarTree>& b);
    std::string dataProblem() override;
    void onEnable() override;
    void update() override;

    void Sellect(int i);
    void UpgrageIt();
    void BrightUp();
    void DesellectAll();
    void ShowInfo(int i);

    const std::string& key() const { return key_; }
    int selected() const { return selected_; }
    // The node text of node i (1-7).
    const char* nodeText(int i) const { return texts_[size_t(i - 1)]; }

protected:
    StarTree(std::string key, std::array<const char*, kNodes> texts) : key_(std::move(key)), texts_(texts) {}
    // The tree's skill level field (`dashLevel`, `fiLevel`, ...).
    virtual int& levelField() = 0;
    // Shown from level 6 on, for the dash tree.
    virtual engine::Object* levelSixMark() { return nullptr; }

private:
    void show();
    void readBalances();
    void showBalances();
    void selectNext();
    void followKeys();

    std::string key_;
    std::array<const char*, kNodes> texts_;
    int selected_ = 0;
    int shownCoin_ = -1, shownDm_ = -1;
};

}  // namespace game

template <>
struct engine::EnumNames<game::upko> {
    static constexpr std::array names{"okUpDc", "thieuTien", "upRoi"};
};
