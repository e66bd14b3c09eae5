// The little of a document the page's scripts use while the program makes its window, kept in
// memory and written out as HTML: elements with their attributes, inline styles and text, the
// focus, and nothing that lays out or draws. Layout and drawing throw, naming themselves, so that
// the build step leaves the window out of the page for a program that needs them before its first
// wait, rather than write it wrong; anything else missing fails as a script error would.
const VOID_ELEMENTS = new Set(["img", "input", "br", "hr"]);

export const escapeText = (text) =>
  String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text) => escapeText(text).replace(/"/g, "&quot;");
// camelCase as the DOM names properties, kebab-case as HTML and CSS write them.
export const kebab = (name) => name.replace(/[A-Z]/g, (c) => "-" + c.toLowerCase());

// The words every such error carries, by which the build step tells it from the program's own.
export const UNAVAILABLE = "is not available before the page loads";
const unavailable = (what) => {
  throw new Error(`${what} ${UNAVAILABLE}`);
};

// Properties that stand for an attribute of the same meaning.
const REFLECTED = {className: "class", id: "id", type: "type", title: "title", alt: "alt",
  src: "src", srcset: "srcset", decoding: "decoding", tabIndex: "tabindex"};

export class MarkupElement {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.localName = tag.toLowerCase();
    this.parentNode = null;
    this.childNodes = [];
    this.attributes = new Map();
    this.styles = new Map();
    this.style = new Proxy({}, {
      set: (_, name, value) => {
        if (value === "" || value === null) this.styles.delete(name);
        else this.styles.set(name, String(value));
        return true;
      },
      get: (_, name) => this.styles.get(name) ?? "",
    });
    this.dataset = new Proxy({}, {
      set: (_, name, value) => (this.attributes.set("data-" + kebab(name), String(value)), true),
      get: (_, name) => this.attributes.get("data-" + kebab(name)),
    });
    for (const [property, attribute] of Object.entries(REFLECTED)) {
      Object.defineProperty(this, property, {
        get: () => this.attributes.get(attribute) ?? "",
        set: (value) => this.attributes.set(attribute, String(value)),
      });
    }
  }

  getContext() {
    unavailable("drawing");
  }
  getBoundingClientRect() {
    unavailable("layout");
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  get hidden() {
    return this.attributes.has("hidden");
  }
  set hidden(value) {
    if (value) this.attributes.set("hidden", "");
    else this.attributes.delete("hidden");
  }
  get textContent() {
    return this.childNodes.map((c) => (typeof c === "string" ? c : c.textContent)).join("");
  }
  set textContent(text) {
    for (const child of this.childNodes) if (typeof child !== "string") child.parentNode = null;
    this.childNodes = text === "" ? [] : [String(text)];
  }
  // Listeners belong to the page's own elements, which the program makes again when it runs.
  addEventListener() {}

  appendChild(child) {
    child.remove();
    child.parentNode = this;
    this.childNodes.push(child);
    return child;
  }
  prepend(child) {
    child.remove();
    child.parentNode = this;
    this.childNodes.unshift(child);
  }
  after(sibling) {
    sibling.remove();
    const siblings = this.parentNode.childNodes;
    siblings.splice(siblings.indexOf(this) + 1, 0, sibling);
    sibling.parentNode = this.parentNode;
  }
  remove() {
    if (this.parentNode === null) return;
    const siblings = this.parentNode.childNodes;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentNode = null;
  }
  contains(other) {
    for (let node = other; node; node = node.parentNode) if (node === this) return true;
    return false;
  }
  * descendants() {
    for (const child of this.childNodes) {
      if (typeof child === "string") continue;
      yield child;
      yield* child.descendants();
    }
  }
  // Selectors of a tag name or of an attribute's presence alone.
  querySelector(selector) {
    return this.querySelectorAll(selector)[0] ?? null;
  }
  querySelectorAll(selector) {
    const attribute = /^\[([a-z-]+)\]$/.exec(selector);
    if (attribute) return [...this.descendants()].filter((e) => e.attributes.has(attribute[1]));
    if (!/^[a-z]+$/.test(selector)) unavailable(`the selector '${selector}'`);
    return [...this.descendants()].filter((e) => e.localName === selector);
  }
  focus() {
    this.ownerDocument.activeElement = this;
  }

  // As HTML; the focused element has `autofocus`, so that the page gives it the focus too.
  get outerHTML() {
    const attributes = [...this.attributes];
    if (this === this.ownerDocument.activeElement) attributes.push(["autofocus", ""]);
    if (this.styles.size > 0) {
      attributes.push(["style",
        [...this.styles].map(([name, value]) => `${kebab(name)}: ${value}`).join("; ")]);
    }
    const open = `<${this.localName}` +
        attributes.map(([name, value]) =>
          value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`).join("") + ">";
    if (VOID_ELEMENTS.has(this.localName)) return open;
    return open + this.innerHTML + `</${this.localName}>`;
  }
  get innerHTML() {
    return this.childNodes
        .map((c) => (typeof c === "string" ? escapeText(c) : c.outerHTML)).join("");
  }
}

// A document with a body and the page's `#desktop` in it; `links` are the page's <link>s, each
// a map of its attributes.
export function markupDocument(links) {
  const document = {
    title: "",
    activeElement: null,
    createElement: (tag) => new MarkupElement(document, tag),
    getElementById: (id) => [...document.body.descendants()].find((e) => e.id === id) ?? null,
    querySelector: (selector) => document.querySelectorAll(selector)[0] ?? null,
    querySelectorAll: (selector) => {
      if (selector !== "link[rel~=icon]") return document.body.querySelectorAll(selector);
      return links.filter((link) => (link.get("rel") || "").split(/\s+/).includes("icon"))
          .map((link) => ({getAttribute: (name) => link.get(name) ?? null}));
    },
  };
  document.body = new MarkupElement(document, "body");
  const desktop = document.createElement("main");
  desktop.id = "desktop";
  document.body.appendChild(desktop);
  return document;
}
