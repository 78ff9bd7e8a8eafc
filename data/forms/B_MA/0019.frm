% Flanged-and-flued joint: the seven load cases with the fixed-tubesheet load set.


 {   JOINT LOAD CASES     Spring rate, K ... {
 Plate pressure, P .. {            Axial term a .. {          Given K .. {
 Axial term c ....... {            Axial term d .. {          Term b ... {
 Tubesheet loads ...... {    {    {    {    {    {    {    {
                        {    {    {    {    {    {    {
 Load terms ........... {    {    {    {    {    {
 Factors .............. {    {    {    {    {    {    {
 case      1        2        3        4        5        6        7
 Na        {        {        {        {        {        {        {
 p         {        {        {        {        {        {        {
 Ma        {        {        {        {        {        {        {
 Mb        {        {        {        {        {        {        {
 wa e6     {        {        {        {        {        {        {
 wb e6     {        {        {        {        {        {        {
 R1 q      {        {        {        {        {        {        {
 R2 q      {        {        {        {        {        {        {
