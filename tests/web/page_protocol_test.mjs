// The page's copy of the values it shares with the program (toolkit/web/page_protocol.h): read
// from the header as the build reads it, and a header the generator cannot read whole fails,
// saying where, instead of leaving a value out of the page.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {test} from "node:test";

const GENERATOR = process.env.ZORBEL_PAGE_PROTOCOL_STEP;
const HEADER = process.env.ZORBEL_PAGE_PROTOCOL_HEADER;
const {protocolModule, readProtocol} = await import(GENERATOR);

test("the header's values reach the page under their names", async () => {
  const found = readProtocol(readFileSync(HEADER, "utf8"), HEADER);
  const page = await import(
      "data:text/javascript," + encodeURIComponent(protocolModule(found, "page_protocol.h")));
  // What the page's modules import.
  for (const name of ["PAGE_EVENT_KIND", "BOX_KIND", "DIALOG_ANSWER", "FORM_MEASURE",
    "TEXT_MEASURE", "CUSTOM_COLORS"]) {
    assert.ok(name in page, `the page's protocol has no ${name}`);
  }
  assert.ok(Object.isFrozen(page.PAGE_EVENT_KIND));
  assert.deepEqual(page.PAGE_EVENT_KIND, {CLICK: 0, TIMER: 1, CLOSE: 2, ANSWER: 3});
});

test("a header it cannot read whole fails, saying what and where", () => {
  const CASES = [
    ["enum class Kind : int { A = 0, B };", /x\.h: Kind: "B" has no value of its own/],
    ["enum Kind { A = 0 };", /x\.h: an enum is not `enum class NAME : int`/],
    ["enum class Kind : int { A = 0 }; enum class Other { B = 1 };", /x\.h: an enum is not/],
    ["inline constexpr int kCount = 4 * 4;", /x\.h: kCount is not a plain number: 4 \* 4/],
    ["enum class Kind : int {};", /x\.h: Kind has no values/],
    ["// nothing here", /x\.h: no constants/],
  ];
  for (const [text, error] of CASES) {
    assert.throws(() => readProtocol(text, "x.h"), error, text);
  }
});
