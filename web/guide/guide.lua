-- The guide's pages for the web app, made by build_guide.mjs with pandoc.
--   english-source  the English Markdown of this page (for a translation):
--                   its headings' ids become this page's, in order, so a
--                   link or the app's Help names a section the same way in
--                   every language ("stacks.html#the-common-sets")
--   pages-here      the pages this language has, by commas; a link to another one
--                   goes to the English page
-- Links between the Markdown files (stacks.md#counts) become links between
-- the pages built from them; a page's title is its first heading.

local pages_here = {}
local english_ids = nil

local function english_headings(path)
  local file = io.open(path, "r")
  if not file then
    return nil
  end
  local english = pandoc.read(file:read("a"), "markdown")
  file:close()
  local ids = {}
  for _, block in ipairs(english.blocks) do
    if block.t == "Header" then
      table.insert(ids, block.identifier)
    end
  end
  return ids
end

local function page_link(target)
  if target:match("^%a[%w+.-]*:") then
    return target
  end
  local page, rest = target:match("^([^#/]*)%.md(#?.*)$")
  if not page then
    return target
  end
  if page == "" or pages_here[page] then
    return page .. ".html" .. rest
  end
  return "../en/" .. page .. ".html" .. rest
end

local function Meta(meta)
  local listed = meta["pages-here"] and pandoc.utils.stringify(meta["pages-here"]) or ""
  for page in listed:gmatch("[^,]+") do
    pages_here[page] = true
  end
  if meta["english-source"] then
    english_ids = english_headings(pandoc.utils.stringify(meta["english-source"]))
  end
end

local function Pandoc(doc)
  local headers = {}
  for _, block in ipairs(doc.blocks) do
    if block.t == "Header" then
      table.insert(headers, block)
    end
  end
  if english_ids then
    if #english_ids == #headers then
      for i, header in ipairs(headers) do
        header.identifier = english_ids[i]
      end
    else
      io.stderr:write(string.format("guide.lua: %s has %d headings, its English page %d: its own ids kept\n",
        PANDOC_STATE.input_files[1] or "?", #headers, #english_ids))
    end
  end
  if doc.meta.pagetitle == nil then
    for _, header in ipairs(headers) do
      if header.level == 1 then
        doc.meta.pagetitle = pandoc.utils.stringify(header.content)
        break
      end
    end
  end
  return doc
end

-- Tables without inline styles, which the pages' CSP refuses: a column's
-- alignment becomes a class of its cells (guide.css), its width the browser's.
local function Table(tbl)
  local aligned = {}
  for i, spec in ipairs(tbl.colspecs) do
    aligned[i] = spec[1]
    tbl.colspecs[i] = { pandoc.AlignDefault, nil }
  end
  local function plain_cells(rows)
    for _, row in ipairs(rows) do
      for i, cell in ipairs(row.cells) do
        local alignment = cell.alignment ~= pandoc.AlignDefault and cell.alignment or aligned[i]
        if alignment == pandoc.AlignRight then
          cell.attr.classes:insert("right")
        elseif alignment == pandoc.AlignCenter then
          cell.attr.classes:insert("centre")
        end
        cell.alignment = pandoc.AlignDefault
      end
    end
  end
  plain_cells(tbl.head.rows)
  for _, body in ipairs(tbl.bodies) do
    plain_cells(body.head)
    plain_cells(body.body)
  end
  plain_cells(tbl.foot.rows)
  return tbl
end

local function Link(link)
  link.target = page_link(link.target)
  return link
end

-- In this order: the metadata first, which the other two read.
return { { Meta = Meta }, { Pandoc = Pandoc }, { Link = Link, Table = Table } }
