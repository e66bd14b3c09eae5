// The chooser's grids of colours, the basic and the custom ones: a listbox of swatches, eight a
// row, picked by click or by the arrow keys, Home and End.
import {css, div, element} from "./colour.mjs";

const COLUMNS = 8;

// Columns of hues (red, orange, yellow, green, cyan, blue, magenta) and a column of greys; rows
// from light tints through the full colours to dark shades.
export const BASIC_RGB = [
  0xffc0c0, 0xffe0c0, 0xffffc0, 0xc0ffc0, 0xc0ffff, 0xc0c0ff, 0xffc0ff, 0xffffff,
  0xff8080, 0xffc080, 0xffff80, 0x80ff80, 0x80ffff, 0x8080ff, 0xff80ff, 0xe0e0e0,
  0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xc0c0c0,
  0xc00000, 0xc06000, 0xc0c000, 0x00c000, 0x00c0c0, 0x0000c0, 0xc000c0, 0x808080,
  0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040,
  0x400000, 0x402000, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040, 0x000000,
];

// What a person calls each basic colour, in the grid's order.
export const BASIC_NAMES = [
  "pale red", "pale orange", "pale yellow", "pale green",
  "pale cyan", "pale blue", "pale magenta", "white",
  "light red", "light orange", "light yellow", "light green",
  "light cyan", "light blue", "light magenta", "very light grey",
  "red", "orange", "yellow", "green",
  "cyan", "blue", "magenta", "silver",
  "deep red", "deep orange", "deep yellow", "deep green",
  "deep cyan", "deep blue", "deep magenta", "grey",
  "maroon", "brown", "olive", "dark green",
  "teal", "navy", "purple", "dark grey",
  "very dark red", "very dark orange", "very dark yellow", "very dark green",
  "very dark cyan", "very dark blue", "very dark magenta", "black",
];

// The cell a key moves to from `current` in a grid of `count` cells; -1 for a key it ignores.
function moved(key, current, count) {
  const rows = Math.ceil(count / COLUMNS);
  let row = div(current, COLUMNS);
  let column = current % COLUMNS;
  switch (key) {
    case "ArrowLeft": column = Math.max(0, column - 1); break;
    case "ArrowRight": column = Math.min(COLUMNS - 1, column + 1); break;
    case "ArrowUp": row = Math.max(0, row - 1); break;
    case "ArrowDown": row = Math.min(rows - 1, row + 1); break;
    case "Home": row = column = 0; break;
    case "End": row = rows - 1; column = COLUMNS - 1; break;
    case " ": break;
    default: return -1;
  }
  return Math.min(count - 1, row * COLUMNS + column);
}

// A grid named `key` ("basic", "custom"), with its heading; `nameOf(index)` is a cell's name and
// `say(text)` the chooser's words. Its `onPick(index)` hears of each pick.
export function colourGrid(key, label, colours, words) {
  const nameOf = words.nameOf;
  const say = words.say;
  const rgbName = words.rgbName;
  const heading = element("div", "zc-grid-label", {"aria-hidden": "true"});
  heading.textContent = say(`${label}:`);
  const list = element("div", `zc-grid zc-${key}-grid`, {
    role: "listbox", "aria-label": say(label), "data-name": `${key}_colors`,
  });
  const cells = colours.map((rgb, index) => {
    const cell = element("div", "zc-cell", {
      role: "option", tabindex: "-1", "aria-selected": "false", "data-name": `${key}_${index}`,
    });
    list.append(cell);
    return cell;
  });
  const g = {heading, list, cells, colours: colours.slice(), selected: -1, current: 0,
    onPick: null};
  g.setColour = (index, rgb) => {
    g.colours[index] = rgb;
    cells[index].style.backgroundColor = css(rgb);
    cells[index].setAttribute("aria-label", `${nameOf(index)}: ${rgbName(rgb)}`);
  };
  g.setCurrent = (index) => {
    g.current = index;
    cells.forEach((c, i) => c.setAttribute("tabindex", i === index ? "0" : "-1"));
  };
  g.select = (index) => {
    g.selected = index >= 0 && index < cells.length ? index : -1;
    if (g.selected >= 0) g.setCurrent(g.selected);
    cells.forEach((c, i) => c.setAttribute("aria-selected", String(i === g.selected)));
  };
  g.pick = (index) => {
    g.select(index);
    cells[index].focus();
    g.onPick(index);
  };
  g.colours.forEach((rgb, i) => g.setColour(i, rgb));
  g.setCurrent(0);
  list.addEventListener("click", (event) => {
    const index = cells.indexOf(event.target);
    if (index >= 0) g.pick(index);
  });
  list.addEventListener("keydown", (event) => {
    const index = moved(event.key, g.current, cells.length);
    if (index < 0) return;
    event.preventDefault();
    g.pick(index);
  });
  return g;
}
