// Building the page's elements. Text goes in as text (textContent), never
// as markup: nothing typed, pasted, stored or translated is parsed as HTML.

type Child = Node | string | null | undefined | false;
type Attributes = Record<string, string | boolean | undefined>;

export function el<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    attributes: Attributes = {},
    ...children: Child[]
): HTMLElementTagNameMap[K] {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        if (value === undefined || value === false)
            continue;
        element.setAttribute(name, value === true ? '' : value);
    }
    append(element, ...children);
    return element;
}

export function append(parent: Node, ...children: Child[]) {
    for (const child of children) {
        if (child === null || child === undefined || child === false)
            continue;
        parent.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
    }
}

// Replaces an element's content.
export function fill(parent: Element, ...children: Child[]) {
    parent.replaceChildren();
    append(parent, ...children);
}

// Sets a text only when it changes, so that a live region speaks only then.
export function setText(element: Element, text: string) {
    if (element.textContent !== text)
        element.textContent = text;
}
