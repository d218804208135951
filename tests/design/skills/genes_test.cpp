// The gene records of data/gene_data: the given rows, the defaults a rule takes from a record,
// the client's icon, bad field types and the reload that keeps the table.
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/skills/genes.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg::design {
namespace {

// Compares the records data/gene_data builds on the client layer with values spelled out here,
// then checks the lookups gene_defaults and gene_icon that read them. Each test takes its own
// ClientData from load_genes and so starts from the shipped rows. The later tests edit the loaded
// tables through apply, either to provoke a type error or to see which edits a reload undoes.
test::ClientData load_genes() { return test::ClientData({"data/gene_data"}); }

TEST(DesignGenes, GivenRowsAsSpelledOut) {
  auto data = load_genes();
  const Table& genes = data.table("gdGenes");
  const struct {
    int64_t id;
    // name, desc and icon are Values because a record holds either text or the number 0 there;
    // gene 7 has 0 in all three.
    Value name;
    // The class often equals the id but cannot be derived from it: gene 70006 has class 100.
    int64_t cls;
    double x, y, z;
    bool dead;
    Value desc;
    int64_t duration, groupid;
    Value icon;
    int64_t save;
  } rows[] = {
      {1, "玩家场景内自动回复hpmp", 1, 0, 0, 0, true, 0, 0, 0, 0, 0},
      {3, "反伤10%", 3, 10, 0, 0, true, 0, 0, 0, "label_tubiao_shanghaijianmian.png", 0},
      {5, "攻城战期间使用 ", 5, 600, 600, 0, false, "攻城战发奖的曼戈城在线时间 ", 0, 0, 0, 0},
      {6, "攻城战期间使用 ", 6, 20, 20, 0, false, "攻击力增加", 0, 0, "label_tubiao_gongjizengjia.png", 1},
      {7, 0, 7, 0, 0, 0, false, 0, 0, 0, 0, 0},
      {8, 0, 8, 0, 0, 0, false, 0, 0, 0, 0, 0},
      {11, "持续回蓝Gene模板", 11, 20, 0, 0, true, "每次回蓝量 ", 1, 0, "label_tubiao_chixuhuilan.png", 0},
      {12, "持续回血", 12, 12, 0, 0, true, "每次回血量", 1, 0, "label_tubiao_chixuhuixue.png", 0},
      {13, "持续伤害Gene模板", 13, 50, 0, 0, true, "每次伤害量 ", 1, 0, "label_tubiao_chixudiaoxue.png", 0},
      {14, 0, 14, 0, 0, 0, true, 0, 1, 0, "label_tubiao_jingu.png", 0},
      {15, 0, 15, 0, 0, 0, true, 0, 1, 0, 0, 0},
      {16, 0, 16, 0, 0, 0, true, 0, 1, 0, "label_tubiao_wudi.png", 0},
      {70006, "先祖光环", 100, 20, 0, 0, false, "杀怪经验增加5%", 1800, 76, "label_tubiao_jingu.png", 0},
  };
  for (const auto& g : rows) {
    SCOPED_TRACE(g.id);
    const Table& r = genes.get(g.id).as_table();
    EXPECT_EQ(r.get("id"), Value(g.id));
    EXPECT_EQ(r.get("name"), g.name);
    EXPECT_EQ(r.get("class"), Value(g.cls));
    const Table& d = r.get("data").as_table();
    EXPECT_EQ(d.get("x"), Value(g.x));
    EXPECT_EQ(d.get("y"), Value(g.y));
    EXPECT_EQ(d.get("z"), Value(g.z));
    EXPECT_EQ(r.get("dead"), Value(g.dead));
    EXPECT_EQ(r.get("desc"), g.desc);
    EXPECT_EQ(r.get("duration"), Value(g.duration));
    EXPECT_EQ(r.get("groupid"), Value(g.groupid));
    EXPECT_EQ(r.get("icon"), g.icon);
    EXPECT_EQ(r.get("save"), Value(g.save));
    // The ten fields compared above are thus the whole record; a field added to the data fails
    // here until it is compared too.
    EXPECT_EQ(r.size(), 10u);
  }
}

TEST(DesignGenes, DefaultsAndIcon) {
  auto data = load_genes();
  const Env& env = data.env();
  auto aura = gene_defaults(env, 70006);
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->id, 70006);
  EXPECT_EQ(aura->gene_class, 100);
  EXPECT_EQ(aura->groupid, 76);
  EXPECT_EQ(aura->duration, 1800);
  EXPECT_FALSE(aura->dead);
  EXPECT_EQ(aura->x, 20);
  // Gene 6 has 20 in both x and y, so this covers y, which the aura checks leave out.
  auto siege = gene_defaults(env, 6);
  ASSERT_TRUE(siege);
  EXPECT_EQ(siege->x, 20);
  EXPECT_EQ(siege->y, 20);
  // Id 2 has no record, which gives an empty optional and not an error.
  EXPECT_FALSE(gene_defaults(env, 2).has_value());

  EXPECT_EQ(gene_icon(env, 3), Value("label_tubiao_shanghaijianmian.png"));
  EXPECT_EQ(gene_icon(env, 1), Value(0));  // an icon of 0 comes back as 0
  // A missing record gives nil, which keeps it apart from gene 1, whose record exists and holds an
  // icon of 0.
  EXPECT_TRUE(gene_icon(env, 2).is_nil());
}

TEST(DesignGenes, WrongFieldTypesNameModuleKeyAndField) {
  auto data = load_genes();
  // Each edit breaks a different record in a different way: a number for a boolean, text for a
  // number, and the fraction 1.5 where a whole number is needed. Keeping them apart ties each
  // error to one field.
  data.apply("gdGenes[12].dead = 1\ngdGenes[13].data.x = \"50\"\ngdGenes[14].duration = 1.5");
  const Env& env = data.env();
  const struct {
    double id;
    const char* field;
  } cases[] = {{12, "dead"}, {13, "x"}, {14, "duration"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The string is a named local because its c_str pointer is passed on below and must stay valid
    // during the call.
    const std::string key = "key " + number_to_text(c.id);
    test::expect_data_error([&] { gene_defaults(env, c.id); }, {"data/gene_data", key.c_str(), c.field});
  }
}

// A reload writes the module's own records into the existing table, so a reference taken earlier
// stays current. Records added at run time survive, while edits to shipped ones are lost.
TEST(DesignGenes, ReloadKeepsRecordsNotAssignedAgain) {
  auto data = load_genes();
  Env& env = data.env();
  const TableRef genes = env.table("gdGenes");
  // Counted before the edits: gene 99999 accounts for the one extra row, and renaming gene 3 adds
  // none.
  const size_t rows = genes->size();
  data.apply("gdGenes[99999] = {id = 99999, name = \"runtime\"}\ngdGenes[3].name = \"changed\"");
  data.reload("data/gene_data");
  EXPECT_EQ(env.table("gdGenes"), genes);
  EXPECT_TRUE(genes->has(99999));
  EXPECT_EQ(genes->size(), rows + 1);
  EXPECT_EQ(genes->get(3).as_table().get("name"), Value("反伤10%"));
}

}  // namespace
}  // namespace rpg::design
