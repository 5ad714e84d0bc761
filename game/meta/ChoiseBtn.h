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

// What a tap on the shop's confirm button will do.
enum class muako { muaroidangdung = 0, muaroikodung = 1, chuamuonmua = 2, deodutienmua = 3 };

// The shop's confirm button: its label says what a tap does to the selected
// item ("USE" an owned one, "BUY" one for sale) and its colour whether it can.
class ChoiseBtn : public engine::Behaviour {
public:
    std::vector<engine::Object*> item;  // every item of the shop
    engine::UiText* TextBtn = nullptr;
    engine::UiText* coinText = nullptr;
    engine::Color gold, red, gray;
    int coin = 0;
    std::string itemName;
    int price = 0;
    std::string specChar;
    engine::Object* curr = nullptr;
    std::string inUse;
    mainlv* main = nullptr;
    engine::Object* shopCanvas = nullptr;
    muako mua = muako::muaroidangdung;

    static void describe(engine::ClassBuilder<ChoiseBtn>& b);
    void onEnable() override;
    void update() override;

    void ItemSellected(const std::string& iName, int iPrice, engine::Object* t, const std::string& iSpecChar);
    void ClickOk();

private:
    void readCoin();
    void decide();

    int shownCoin_ = -1;
};

}  // namespace game

template <>
struct engine::EnumNames<game::muako> {
    static constexpr std::array names{"muaroidangdung", "muaroikodung", "chuamuonmua", "deodutienmua"};
};
