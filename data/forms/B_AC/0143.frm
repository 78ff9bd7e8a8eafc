% Longitudinal baffle as a flat plate, TEMA RCB-9.132: t = b sqrt(q B / (1.5 S)) + c
% for three edge conditions (B by the aspect ratio a/b); "*" marks the
% governing edge condition (the one chosen, or the one needing the most),
% and the verdict sets t against its required thickness and the minimum.


 {
 LONGITUDINAL BAFFLE (TEMA RCB-9.132)
 Material: {
 Plate thickness, t ......... {             Pressure difference, q  {
 Baffle thickness, minimum .. {             Corrosion allowance, c  {
 Allowable stress, S ........ {
 Edge   Side a     Side b     Ratio   Coeff.  Allowable  Required
 cond.  {          {          a/b     B       q {         t {
 1      {          {          {       {       {          {        {
 2      {          {          {       {       {          {        {
 3      {          {          {       {       {          {        {
 Verdict, edge condition * ... {
 {   {                                                                         x
                                                                               *
