// The shared object pool and what takes from it: free objects are found by tag and
// more are made on demand; the hook line sends its hooks along its path at a beat,
// skipping beats while none is free, and each hook carries a piece hung by its
// holder.
#include "interaction/BasicRutas.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/TweenPath.h"
#include "puzzles/ActivaCarne.h"
#include "puzzles/GestorCadena.h"
#include "puzzles/ObjectPooler.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

using namespace platform;

namespace {

class ObjectPool : public velmoor_test::EngineTest {
protected:
    ObjectPool() {
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
    }

    // A template kept switched off, as a scene keeps it.
    static GameObject* Template(const std::string& name, const std::string& tag) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->SetTag(tag);
        return object;
    }
    ObjectPooler* Pool(std::vector<ObjectPoolItem> items) {
        GameObject* object = GameObject::Create("Pool");
        object->SetActive(false);
        ObjectPooler* pool = object->AddComponent<ObjectPooler>();
        pool->itemsToPool = std::move(items);
        object->SetActive(true);
        return pool;
    }
};

TEST_F(ObjectPool, FreeObjectsComeFirstThenCopiesMadeOnDemandWhereTheItemMayGrow) {
    GameObject* stone = Template("Stone", "Piedra");
    GameObject* hook = Template("Hook", "Gancho");
    ObjectPooler* pool = Pool({{stone, 2, true}, {hook, 1, false}});
    ASSERT_EQ(ObjectPooler::SharedInstance(), pool);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (const Ref<GameObject>& made : pool->pooledObjects) EXPECT_FALSE(made->activeSelf());

    std::set<GameObject*> given;
    for (int i = 0; i < 3; ++i) {
        GameObject* taken = pool->GetPooledObject("Piedra");
        ASSERT_NE(taken, nullptr) << i;
        EXPECT_TRUE(taken->CompareTag("Piedra"));
        EXPECT_FALSE(taken->activeSelf()) << "the caller switches it on";
        taken->SetActive(true);
        given.insert(taken);
    }
    EXPECT_EQ(given.size(), 3u) << "the third request, with both copies out, made a new one";
    EXPECT_EQ(pool->pooledObjects.size(), 4u);

    // A hook may not grow: with its one copy out there is none.
    GameObject* firstHook = pool->GetPooledObject("Gancho");
    ASSERT_NE(firstHook, nullptr);
    firstHook->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject("Gancho"), nullptr);
    EXPECT_EQ(pool->GetPooledObject("Nothing"), nullptr);
    // Switched off, it is free again.
    firstHook->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject("Gancho"), firstHook);
}

TEST_F(ObjectPool, TheHookLineSendsAHookPerBeatWhileOneIsFreeAndEachCarriesAHangingPiece) {
    GameObject* hook = Template("Hook", "Gancho");
    hook->AddComponent<BasicRutas>();
    GameObject* holder = GameObject::Create("Holder", hook->transform());
    Transform* point = GameObject::Create("Point", holder->transform())->transform();
    point->SetLocalPosition({0.0f, -0.6f, 0.0f});
    ActivaCarne* hanger = holder->AddComponent<ActivaCarne>();
    hanger->pInicial = point;
    hanger->trozoCarne = "Carne";
    GameObject* piece = Template("Piece", "Carne");
    piece->AddComponent<Rigidbody>();
    ObjectPooler* pool = Pool({{hook, 1, false}, {piece, 1, false}});

    GameObject* line = GameObject::Create("HookLine");
    line->transform()->SetPosition({0.0f, 2.5f, 0.0f});
    TweenPath* path = line->AddComponent<TweenPath>();
    path->pathName = "Rail";
    path->nodes = {{1.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}};
    GestorCadena* chain = line->AddComponent<GestorCadena>();
    chain->inicio = 0.5f;
    chain->repite = 1.0f;
    chain->gancho = "Gancho";
    Frames(1);
    EXPECT_EQ(chain->nodo, "Rail");
    EXPECT_EQ(chain->other.get(), path);

    Frames(30);  // 0.5 s in: the first beat
    GameObject* out = pool->pooledObjects[0].get();
    ASSERT_TRUE(out->activeSelf());
    EXPECT_EQ(chain->pInicial, Vec3(1.0f, 2.5f, 0.0f));
    EXPECT_EQ(out->GetComponent<BasicRutas>()->nodo, "Rail");
    GameObject* hung = pool->pooledObjects[1].get();
    ASSERT_TRUE(hung->activeSelf());
    EXPECT_EQ(hung->transform()->parent(), out->transform()->Find("Holder"));
    EXPECT_TRUE(hung->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(hung->GetComponent<Rigidbody>()->useGravity);

    // The hook rides the rail with its piece; the beats meanwhile find no free hook.
    Frames(120);
    const float x = out->transform()->position().x;
    EXPECT_GT(x, 1.1f);
    EXPECT_NEAR(hung->transform()->position().x, x, 1e-4f);
    EXPECT_NEAR(hung->transform()->position().y, out->transform()->position().y - 0.6f, 1e-4f);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);

    // At the end of its ride the hook is put away, and a later beat sends it again
    // from the rail's start.
    Frames(static_cast<int>(BasicRutas::kDoRutaSeconds * 60.0f));
    ASSERT_TRUE(out->activeSelf());
    EXPECT_LT(out->transform()->position().x, x);
}

}  // namespace
