// The interaction checker's mechanism tables from data/content/interactions/:
// `clinavex_interaction_tables OUTPUT.cpp FILE...` reads the drug products
// (products.toml), the mechanism classes (classes.toml) and the rules
// (drug_pairs.toml, class_pairs.toml and the other class-pair files of
// rules/, three_drugs.toml) and the record of the labels passed
// (label_pass.toml), checks them, and writes the C++ source that defines
// DrugProducts(), DrugClasses(), SpecificPairRules(), ClassPairRules(),
// TripleRules() and LabelPasses().
//
// Besides the checks of every content file (unknown, missing, mistyped or
// empty fields), it checks what a wrong entry would do to a result: a
// product name given twice (as the checker compares names), a product no
// name of which fits the medication field, a class given twice, a class
// member that is no product's generic name nor a canonical name of the
// older dictionary, a member listed twice, a class with a drug's name, a
// product name longer than a medication name (35 characters), a rule
// side that names no class and no drug, a rule given twice, a message or
// management line wider than the result window, and a label pass for a
// drug that is no generic name of products.toml, or given twice.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/text_case.h"
#include "pharm/names/drug_dictionary_rules.h"
#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"
#include "tools/content/content_file.h"
#include "tools/content/cpp_output.h"
#include "tools/content/generators.h"

namespace clinavex::content {
namespace {

// The medication field of the checker's window.
constexpr std::size_t kFieldWidth = 22;
// A medication name (typed or canonical) is at most this long; a
// combination whose ingredients joined by "/" are longer is named by its
// first name.
constexpr std::size_t kCanonicalWidth = NameString::kMax;

struct Product {
  std::vector<std::string> names;
  std::vector<std::string> ingredients;
};

struct Class {
  std::string name, source;
  std::vector<std::string> members;
  std::string file;
  std::size_t line = 0;  // of the members
  std::size_t name_line = 0;
};

struct PassRecord {
  std::string name, passed, sections, by;
  std::string file;
  std::size_t line = 0;  // of the name
};

struct Rule {
  std::string family;
  std::vector<std::string> sides;  // two, or three for a three-drug rule
  std::vector<std::size_t> side_lines;
  std::string severity, message, management, source, effect;
  std::string file;
  std::size_t line = 0;
};

std::string SeverityConstant(std::string_view severity) {
  if (severity == "contraindicated") return "Severity::kContraindicated";
  if (severity == "major") return "Severity::kMajor";
  if (severity == "moderate") return "Severity::kModerate";
  return "Severity::kMinor";
}

std::string EffectConstant(std::string_view effect) {
  if (effect == "raises_first") return "Effect::kRaisesFirst";
  if (effect == "lowers_first") return "Effect::kLowersFirst";
  return "Effect::kAdditive";
}

class Generator {
 public:
  explicit Generator(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  void Read(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string folder = std::filesystem::path(path).parent_path().filename().string();
    Document document(path, diagnostics_);
    if (!document.parsed()) {
      unparsed_ = true;
      return;
    }
    Record root = document.Root();
    if (name == "products.toml") {
      for (Record& record : root.Tables("product")) ReadProduct(record);
    } else if (name == "classes.toml") {
      for (Record& record : root.Tables("class")) ReadClass(record);
    } else if (name == "label_pass.toml") {
      for (Record& record : root.Tables("drug")) ReadLabelPass(record);
    } else if (name == "three_drugs.toml") {
      for (Record& record : root.Tables("rule")) triples_.push_back(ReadRule(record, 3));
    } else if (name == "drug_pairs.toml" ||
               (folder == "rules" && name.ends_with(".toml"))) {
      // Every other file of rules/ holds class-pair rules, grouped by
      // mechanism, read in the order the build names them.
      auto& rules = name == "drug_pairs.toml" ? specific_ : class_pairs_;
      for (Record& record : root.Tables("rule")) rules.push_back(ReadRule(record, 2));
    } else {
      diagnostics_.Error(path, 1,
                         "not a file of the interaction tables (products.toml, classes.toml, "
                         "label_pass.toml, rules/*.toml)");
      return;
    }
    root.Finish();
  }

  // The checks across files, once every file is read; left out when a
  // file could not be parsed, whose entries would all seem missing.
  void CheckReferences() {
    if (unparsed_) return;
    std::set<std::string, std::less<>> older;
    for (const auto* rules : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
      for (const DrugRule& rule : *rules) older.emplace(rule.canonical);
    }
    for (const Class& drug_class : classes_) {
      // A rule's side would name the class and the drug at once.
      if (generics_.contains(drug_class.name)) {
        diagnostics_.Error(drug_class.file, drug_class.name_line,
                           "class '" + drug_class.name + "' has the name of a drug of products.toml");
      }
      for (const std::string& member : drug_class.members) {
        if (!generics_.contains(member) && !older.contains(member)) {
          diagnostics_.Error(drug_class.file, drug_class.line,
                             "class '" + drug_class.name + "': member '" + member +
                                 "' is not a product's generic name (products.toml) nor a "
                                 "canonical name of the older dictionary");
        }
      }
    }
    UniqueKeys pairs("rule");
    for (const auto* rules : {&specific_, &class_pairs_, &triples_}) {
      for (const Rule& rule : *rules) {
        std::string key = rule.family;
        for (std::size_t i = 0; i < rule.sides.size(); ++i) {
          key += " | " + rule.sides[i];
          if (rule.sides[i].empty() || class_names_.Contains(rule.sides[i]) ||
              generics_.contains(rule.sides[i])) {
            continue;
          }
          diagnostics_.Error(rule.file, rule.side_lines[i],
                             "rule side '" + rule.sides[i] +
                                 "' names no class of classes.toml and no generic name of "
                                 "products.toml");
        }
        pairs.Add(key, rule.file, rule.line, diagnostics_);
      }
    }
    for (const PassRecord& pass : label_passes_) {
      if (!generics_.contains(pass.name)) {
        diagnostics_.Error(pass.file, pass.line,
                           "label pass for '" + pass.name +
                               "', which is no generic name of products.toml");
      }
    }
  }

  // Constant data: every text in arrays of string_view, each product and
  // class a row of positions in them, the rules literal arrays; the vectors
  // the tables are read through are built from them on first use.
  std::string Source() const {
    std::string out = GeneratedNotice("The interaction checker's mechanism tables",
                                      "data/content/interactions/");
    out += "#include \"pharm/rules/mechanism_rules.h\"\n\n#include <iterator>\n\n"
           "namespace clinavex {\nnamespace {\n\n"
           "// A run of texts: where it starts in its array, how many.\n"
           "struct Run {\n  unsigned at;\n  unsigned count;\n};\n\n"
           "std::vector<std::string_view> Texts(const std::string_view* texts, Run run) {\n"
           "  return {texts + run.at, texts + run.at + run.count};\n}\n\n";
    std::vector<std::string> texts;
    // A run already in the array is used again (a single drug's ingredient
    // is its first name).
    auto run = [&](const std::vector<std::string>& list) {
      auto at = std::search(texts.begin(), texts.end(), list.begin(), list.end());
      if (at == texts.end()) at = texts.insert(texts.end(), list.begin(), list.end());
      return "{" + std::to_string(at - texts.begin()) + ", " + std::to_string(list.size()) + "}";
    };
    std::string products = "constexpr Run kProducts[][2] = {\n";
    for (const Product& product : products_) {
      const std::string names = run(product.names);
      products += "    {" + names + ", " + run(product.ingredients) + "},\n";
    }
    products += "};\n\n";
    std::string classes = "struct ClassRow {\n  std::string_view name;\n  std::string_view source;\n"
                          "  Run members;\n};\n\nconstexpr ClassRow kClasses[] = {\n";
    for (const Class& drug_class : classes_) {
      classes += "    {" + CppString(drug_class.name) + ", " + CppString(drug_class.source) + ", " +
                 run(drug_class.members) + "},\n";
    }
    classes += "};\n\n";
    out += "constexpr std::string_view kTexts[] = {\n";
    for (const std::string& text : texts) out += "    " + CppString(text) + ",\n";
    out += "};\n\n" + products + classes;
    auto pairs = [&](const char* name, const std::vector<Rule>& rules) {
      out += "constexpr MechanismRule " + std::string(name) + "[] = {\n";
      for (const Rule& rule : rules) {
        out += "    {" + CppString(rule.family) + ", " + CppString(rule.sides[0]) + ", " +
               CppString(rule.sides[1]) + ", " + SeverityConstant(rule.severity) + ",\n     " +
               CppString(rule.message) + ",\n     " + CppString(rule.management) + ",\n     " +
               CppString(rule.source) + ", " + EffectConstant(rule.effect) + "},\n";
      }
      // An empty table still needs an element; it is left out below.
      if (rules.empty()) out += "    {},\n";
      out += "};\n\n";
    };
    pairs("kSpecificPairs", specific_);
    pairs("kClassPairs", class_pairs_);
    out += "constexpr TripleRule kTriples[] = {\n";
    for (const Rule& rule : triples_) {
      out += "    {" + CppString(rule.sides[0]) + ", " + CppString(rule.sides[1]) + ", " +
             CppString(rule.sides[2]) + ", " + SeverityConstant(rule.severity) + ",\n     " +
             CppString(rule.message) + ",\n     " + CppString(rule.management) + ",\n     " +
             CppString(rule.source) + "},\n";
    }
    if (triples_.empty()) out += "    {},\n";
    out += "};\n\n";
    out += "constexpr LabelPass kLabelPasses[] = {\n";
    for (const PassRecord& pass : label_passes_) {
      out += "    {" + CppString(pass.name) + ", " + CppString(pass.passed) + ", " +
             CppString(pass.sections) + ", " + CppString(pass.by) + "},\n";
    }
    if (label_passes_.empty()) out += "    {},\n";
    out += "};\n\n}  // namespace\n\n";
    out += "const std::vector<DrugProduct>& DrugProducts() {\n"
           "  static const std::vector<DrugProduct> products = [] {\n"
           "    std::vector<DrugProduct> built;\n"
           "    built.reserve(std::size(kProducts));\n"
           "    for (const auto& row : kProducts) {\n"
           "      built.push_back({Texts(kTexts, row[0]), Texts(kTexts, row[1])});\n"
           "    }\n"
           "    return built;\n"
           "  }();\n"
           "  return products;\n}\n\n";
    out += "const std::vector<DrugClass>& DrugClasses() {\n"
           "  static const std::vector<DrugClass> classes = [] {\n"
           "    std::vector<DrugClass> built;\n"
           "    built.reserve(std::size(kClasses));\n"
           "    for (const ClassRow& row : kClasses) {\n"
           "      built.push_back({row.name, row.source, Texts(kTexts, row.members)});\n"
           "    }\n"
           "    return built;\n"
           "  }();\n"
           "  return classes;\n}\n\n";
    auto table = [&](const char* type, const char* function, const char* array, std::size_t count) {
      out += "const std::vector<" + std::string(type) + ">& " + function + "() {\n"
             "  static const std::vector<" + type + "> rules(std::begin(" + array + "), std::begin(" +
             array + ") + " + std::to_string(count) + ");\n  return rules;\n}\n\n";
    };
    table("MechanismRule", "SpecificPairRules", "kSpecificPairs", specific_.size());
    table("MechanismRule", "ClassPairRules", "kClassPairs", class_pairs_.size());
    table("TripleRule", "TripleRules", "kTriples", triples_.size());
    table("LabelPass", "LabelPasses", "kLabelPasses", label_passes_.size());
    out += "}  // namespace clinavex\n";
    return out;
  }

 private:
  void ReadProduct(Record& record) {
    Product product;
    product.names = record.TextList("names");
    product.ingredients = record.OptionalTextList("ingredients").value_or(std::vector<std::string>{});
    record.Finish();
    if (product.names.empty()) return;
    if (product.ingredients.empty()) product.ingredients = {product.names.front()};
    if (product.ingredients.size() == 1 && product.ingredients.front() != product.names.front()) {
      record.Error("ingredients", "a single drug's first name is its generic name: give '" +
                                      product.ingredients.front() +
                                      "' first in 'names' and leave 'ingredients' out");
    }
    // Spellings of one name ("TOPROL XL", "TOPROL-XL") may stand side by
    // side; one name in two products is an error.
    bool fits = false;
    std::set<std::string> keys;
    for (const std::string& name : product.names) {
      fits = fits || name.size() <= kFieldWidth;
      const std::string key = DrugNameKey(name);
      if (name.size() > kCanonicalWidth) {
        record.Error("names", "product name '" + name + "' is longer than " +
                                  std::to_string(kCanonicalWidth) +
                                  " characters (a medication name's width)");
      } else if (key.empty()) {
        record.Error("names", "product name '" + name + "' has no letters or digits");
      } else if (keys.insert(key).second) {
        product_names_.Add(key, record.file(), record.LineOf("names"), diagnostics_);
      }
    }
    if (!fits) {
      record.Error("names", "no name of '" + product.names.front() + "' fits the " +
                                std::to_string(kFieldWidth) + "-character medication field");
    }
    std::string joined;
    for (const std::string& ingredient : product.ingredients) {
      if (ingredient != UpperCase(ingredient)) {
        record.Error("ingredients", "ingredient '" + ingredient + "' must be in capitals");
      }
      joined += (joined.empty() ? "" : "/") + ingredient;
      generics_.insert(ingredient);
    }
    // A combination is named by its ingredients joined by "/", or by its
    // first name where they are longer than a medication name.
    if (joined.size() > kCanonicalWidth && product.ingredients.size() < 2) {
      record.Error("ingredients", "ingredient '" + joined + "' is longer than " +
                                      std::to_string(kCanonicalWidth) + " characters");
    }
    products_.push_back(std::move(product));
  }

  void ReadClass(Record& record) {
    Class drug_class;
    drug_class.name = record.Text("name");
    drug_class.source = record.Text("source");
    drug_class.members = record.TextList("members");
    drug_class.file = record.file();
    drug_class.line = record.LineOf("members");
    drug_class.name_line = record.LineOf("name");
    record.Finish();
    if (!drug_class.name.empty()) {
      class_names_.Add(drug_class.name, record.file(), record.LineOf("name"), diagnostics_);
    }
    std::set<std::string> seen;
    for (const std::string& member : drug_class.members) {
      if (!seen.insert(member).second) {
        record.Error("members", "class '" + drug_class.name + "' lists '" + member + "' twice");
      }
    }
    classes_.push_back(std::move(drug_class));
  }

  void ReadLabelPass(Record& record) {
    PassRecord pass;
    pass.name = record.Text("name");
    pass.passed = record.Date("passed");
    pass.sections = record.Text("sections");
    pass.by = record.Text("by");
    pass.file = record.file();
    pass.line = record.LineOf("name");
    record.Finish();
    if (pass.name.empty()) return;
    label_pass_names_.Add(pass.name, pass.file, pass.line, diagnostics_);
    label_passes_.push_back(std::move(pass));
  }

  Rule ReadRule(Record& record, std::size_t sides) {
    static constexpr const char* kSides[] = {"first", "second", "third"};
    Rule rule;
    rule.file = record.file();
    rule.line = record.line();
    if (sides == 2) rule.family = record.Text("family");
    for (std::size_t i = 0; i < sides; ++i) {
      rule.sides.push_back(record.Text(kSides[i]));
      rule.side_lines.push_back(record.LineOf(kSides[i]));
    }
    rule.severity = record.OneOf("severity", {"contraindicated", "major", "moderate", "minor"});
    // The result line: the severity word, ": " and the message.
    const std::size_t word = rule.severity.size() + 2;
    rule.message = record.Text("message", kMessageWidth > word ? kMessageWidth - word : 1);
    rule.management = record.Text("management", kMessageWidth);
    rule.source = record.Text("source");
    if (sides == 2) rule.effect = record.OptionalOneOf("effect", {"additive", "raises_first", "lowers_first"}).value_or("additive");
    record.Finish();
    return rule;
  }

  Diagnostics& diagnostics_;
  bool unparsed_ = false;
  std::vector<Product> products_;
  std::vector<Class> classes_;
  std::vector<Rule> specific_, class_pairs_, triples_;
  std::vector<PassRecord> label_passes_;
  std::set<std::string, std::less<>> generics_;
  UniqueKeys product_names_{"product name"};
  UniqueKeys class_names_{"class"};
  UniqueKeys label_pass_names_{"label pass"};
};

}  // namespace
}  // namespace clinavex::content

std::string clinavex::content::InteractionTablesSource(const std::vector<std::string>& inputs,
                                                       Diagnostics& diagnostics) {
  Generator generator(diagnostics);
  for (const std::string& input : inputs) generator.Read(input);
  generator.CheckReferences();
  return generator.Source();
}
