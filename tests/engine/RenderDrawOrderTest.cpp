/*
 * Checks which items the draw list collects from a scene, in what order, and with what transform
 * and colour. Renderers are added to a fresh world, the scene's DrawList fills a vector, and the
 * tests compare that vector, so nothing has to be drawn. World text goes through the same list as
 * sprites.
 */
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

class RenderDrawOrder : public ::testing::Test {
protected:
    TestWorld world;
    // Names a bare asset after its object, so drawn() can tell the items apart by sprite name and
    // no image file is needed.
    SpriteRenderer& add(const std::string& name, int layer, int order, Transform* parent = nullptr) {
        Object& o = world.make(name, parent);
        auto& r = o.addComponent<SpriteRenderer>();
        auto asset = std::make_shared<SpriteAsset>();
        asset->name = name;
        r.setSprite(Sprite(asset));
        r.setOrder(order);
        r.setSortingLayer(layer);
        return r;
    }
    std::vector<std::string> drawn() {
        std::vector<DrawItem> items;
        world.scene().system<DrawList>().collect(items);
        std::vector<std::string> names;
        for (auto& i : items) names.push_back(i.sprite.name());
        return names;
    }
};

// The sky comes first through layer -1 in spite of its order of 100. Ground, bamboo and leaf tie
// on layer and order and keep the order they were added in. On layer 1 the scarf's -2 goes before
// the ninja's 5.
TEST_F(RenderDrawOrder, ItemsSortByLayerThenOrderThenListOrder) {
    add("ground", 0, 0);
    add("ninja", 1, 5);
    add("bamboo", 0, 0);
    add("sky", -1, 100);
    add("scarf", 1, -2);
    add("leaf", 0, 0);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"sky", "ground", "bamboo", "leaf", "scarf", "ninja"}));
}

TEST_F(RenderDrawOrder, HiddenRenderersDrawNothingAndChildrenCarryTheirParentsTransform) {
    auto& disabled = add("disabled", 0, 0);
    disabled.setEnabled(false);
    Object& hiddenParent = world.make("HiddenParent");
    add("underHidden", 0, 0, &hiddenParent.transform());
    hiddenParent.setActive(false);

    Object& camera = world.make("Cam");
    camera.transform().setPosition({10, 2, 0});
    camera.transform().setLocalScale({2, 2, 1});
    auto& layer = add("parallax", 0, 0, &camera.transform());
    layer.transform().setLocalPosition({1, 0, 0});

    std::vector<DrawItem> items;
    world.scene().system<DrawList>().collect(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite.name(), "parallax");
    // The third component of 1 makes this a point, so the matrix's translation applies: x is 10 +
    // 2 x 1 = 12, the camera's position plus the child's offset scaled by the camera.
    const glm::vec3 origin = items[0].transform * glm::vec3(0, 0, 1);
    EXPECT_FLOAT_EQ(origin.x, 12.0f) << "the camera's child moves and scales with it";
    EXPECT_FLOAT_EQ(items[0].transform[0][0], 2.0f);

    world.scene().destroy(camera);
    world.step();
    // The vector still holds the parallax item from before, so it can end up empty only if collect
    // clears what it is given.
    world.scene().system<DrawList>().collect(items);
    EXPECT_TRUE(items.empty()) << "destroyed renderers leave the list";
}

TEST_F(RenderDrawOrder, WorldTextMakesItsImageAgainOnlyWhenTheTextOrSizeChange) {
    auto& text = world.make("Plus").addComponent<TextMesh>();
    text.setText("+5");
    const Sprite first = text.image();
    ASSERT_TRUE(first) << "fonts are copied into the build";
    // 0.6 x 1.17 is about 0.70, and the margin of 0.1 leaves room for the font's real line height.
    EXPECT_NEAR(first->size.y, 0.6f * 1.17f, 0.1f) << "about one line of the font size, in world units";

    text.setColor({1, 0, 0, 1});
    EXPECT_EQ(text.image(), first) << "a colour is a tint";
    // Setting the text it already has must not count as a change.
    text.setText("+5");
    EXPECT_EQ(text.image(), first);
    text.setText("+10");
    const Sprite second = text.image();
    EXPECT_NE(second, first);
    EXPECT_GT(second->size.x, first->size.x);
    text.setSize(1.2f);
    EXPECT_NE(text.image(), second);

    std::vector<DrawItem> items;
    world.scene().system<DrawList>().collect(items);
    ASSERT_EQ(items.size(), 1u);
    // The tint travels in the draw item, which is why the red set earlier shows here although the
    // image was not made again for it.
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
}

}  // namespace
