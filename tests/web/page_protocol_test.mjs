// The page's copy of the values it shares with the program (toolkit/web/page_protocol.h): read
// from the header as the build reads it, with the numbers it takes from the contract's header
// (toolkit/drivers.h) read from there, and a header the generator cannot read whole fails,
// saying where, instead of leaving a value out of the page.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {test} from "node:test";

const GENERATOR = process.env.ZORBEL_PAGE_PROTOCOL_STEP;
const HEADER = process.env.ZORBEL_PAGE_PROTOCOL_HEADER;
const CONTRACT = process.env.ZORBEL_CONTRACT_HEADER;
const {protocolModule, readNumbers, readProtocol} = await import(GENERATOR);

const contract = (text = readFileSync(CONTRACT, "utf8")) => readNumbers(text, "drivers.h");
const pageOf = (found) => import(
    "data:text/javascript," + encodeURIComponent(protocolModule(found, "page_protocol.h")));

test("the header's values reach the page under their names", async () => {
  const page = await pageOf(readProtocol(readFileSync(HEADER, "utf8"), HEADER, contract()));
  // What the page's modules import.
  for (const name of ["PAGE_EVENT_KIND", "BOX_KIND", "DIALOG_ANSWER", "FORM_MEASURE",
    "TEXT_MEASURE", "CUSTOM_COLORS"]) {
    assert.ok(name in page, `the page's protocol has no ${name}`);
  }
  assert.ok(Object.isFrozen(page.PAGE_EVENT_KIND));
  assert.deepEqual(page.PAGE_EVENT_KIND, {CLICK: 0, TIMER: 1, CLOSE: 2, ANSWER: 3});
  // The chooser keeps as many custom colours as the contract says every widget set keeps.
  assert.equal(page.CUSTOM_COLORS, contract().get("kCustomColorCount")?.value,
      "the page's custom colours are not the contract's kCustomColorCount");
});

test("a number taken from the contract follows it", async () => {
  const header = "inline constexpr int kCustomColors = static_cast<int>(kCustomColorCount);";
  const changed = contract("inline constexpr std::size_t kCustomColorCount = 20;");
  assert.equal((await pageOf(readProtocol(header, "x.h", changed))).CUSTOM_COLORS, 20);
});

test("a header it cannot read whole fails, saying what and where", () => {
  const CASES = [
    ["enum class Kind : int { A = 0, B };", /x\.h: Kind: "B" has no value of its own/],
    ["enum Kind { A = 0 };", /x\.h: an enum is not `enum class NAME : int`/],
    ["enum class Kind : int { A = 0 }; enum class Other { B = 1 };", /x\.h: an enum is not/],
    ["inline constexpr int kCount = 4 * 4;",
      /x\.h: kCount is neither a plain number nor static_cast<int>\(kOTHER\): 4 \* 4/],
    // Not in the contract's header, or not as a plain number there.
    ["inline constexpr int kCount = static_cast<int>(kMissing);",
      /x\.h: kCount: kMissing is no plain number of the contract's header/],
    ["inline constexpr int kCount = static_cast<int>(kDerived);",
      /x\.h: kCount: kDerived is no plain number of the contract's header/],
    ["enum class Kind : int {};", /x\.h: Kind has no values/],
    ["// nothing here", /x\.h: no constants/],
  ];
  const known = contract("inline constexpr std::size_t kDerived = 2 * kCustomColorCount;");
  for (const [text, error] of CASES) {
    assert.throws(() => readProtocol(text, "x.h", known), error, text);
  }
});
