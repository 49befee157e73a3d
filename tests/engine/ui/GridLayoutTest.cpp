#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiFixture.h"
#include "engine/ui/GridLayout.h"

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

// Five cards of 400x300 with gaps of 40 and a margin of 20, in a parent whose width changes.
class GridLayoutTest : public enginetest::UiFixture {
protected:
    GridLayoutTest() {
        parent = &engine::ui::CreateElement(Root(), "parent");
        parent->Place({0.5f, 1}, {}, {1000, 1000});
        grid = &engine::ui::CreateElement(parent->Object(), "grid");
        grid->Place({0.5f, 1}, {}, {10, 10});
        auto& layout = grid->Object().AddComponent<engine::ui::GridLayout>();
        layout.cellSize = {400, 300};
        layout.spacing = {40, 40};
        layout.padding = 20;
        for (int i = 0; i < 5; ++i) cells.push_back(&engine::ui::CreateElement(grid->Object(), "cell"));
    }
    // Each cell's centre from the grid's top middle, in canvas units.
    std::vector<Vec2> Centres() {
        engine::ui::Canvas::LayoutAll(world);
        Vec2 top{(grid->LocalRect().min.x + grid->LocalRect().max.x) / 2, grid->LocalRect().max.y};
        std::vector<Vec2> centres;
        for (auto* cell : cells) centres.push_back(cell->LocalRect().Center() - top);
        return centres;
    }

    RectTransform* parent = nullptr;
    RectTransform* grid = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutTest, AsManyToARowAsTheParentHoldsTheLastRowCentredAndTheGridSizedToThem) {
    struct Case {
        float parentWidth;
        Vec2 gridSize;
        std::vector<Vec2> centres;
    };
    const Case cases[] = {
        // One column: a phone.
        {500, {440, 1700}, {{0, -170}, {0, -510}, {0, -850}, {0, -1190}, {0, -1530}}},
        // Two to a row: 2 x 400 + 40 + 2 x 20 = 880 fits in 900; the fifth alone in the middle.
        {900, {880, 1020}, {{-220, -170}, {220, -170}, {-220, -510}, {220, -510}, {0, -850}}},
        // Three, then two centred.
        {1400, {1320, 680}, {{-440, -170}, {0, -170}, {440, -170}, {-220, -510}, {220, -510}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentWidth);
        parent->sizeDelta = {c.parentWidth, 1000};
        std::vector<Vec2> centres = Centres();
        EXPECT_EQ(grid->Size(), c.gridSize);
        EXPECT_EQ(centres, c.centres);
    }
    grid->Object().GetComponent<engine::ui::GridLayout>()->maxColumns = 2;
    parent->sizeDelta = {1400, 1000};
    Centres();
    EXPECT_EQ(grid->Size(), (Vec2{880, 1020}));
    cells[4]->Object().SetActive(false);  // a hidden cell takes no place
    Centres();
    EXPECT_EQ(grid->Size(), (Vec2{880, 680}));

    // Centred in a taller parent: 160 units of room above the cells and below them.
    grid->Object().GetComponent<engine::ui::GridLayout>()->centresInParentHeight = true;
    std::vector<Vec2> centres = Centres();
    centres.pop_back();  // the hidden one
    EXPECT_EQ(centres, (std::vector<Vec2>{{-220, -330}, {220, -330}, {-220, -670}, {220, -670}}));
    EXPECT_EQ(grid->Size(), (Vec2{880, 1000}));
}

}  // namespace
